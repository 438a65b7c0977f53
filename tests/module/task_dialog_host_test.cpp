// The task-dialog host the module gives the array engine: 3 without a request, 72 for a
// definition it cannot load, else the dialog's answer stored in the request.
#include <gtest/gtest.h>

#include "module_host.h"
#include "zvarray_engine_host.h"
#include "zvtest/driver.h"

namespace {

class TaskDialogHostTest : public zvtest::ModuleHostTest {
 protected:
  void SetUp() override {
    ModuleHostTest::SetUp();
    ASSERT_TRUE(loadModule());
    host_ = ZvApHostDialogZvArray::instance()->host();
    ASSERT_NE(host_, nullptr);
  }
  void TearDown() override {
    unloadModule();
    ModuleHostTest::TearDown();
  }

  // Shows the request while the driver reads the dialog's main text and answers it.
  int showAnswering(ZvApHostZvArrayDialogParams& request, int button, std::wstring& shownText) {
    zvtest::Driver driver;
    driver.start([&] {
      HWND dialog =
          zvtest::waitForWindow(zvtest::WindowQuery().className(L"#32770").caption(L"Array"));
      zvtest::bringToForeground(dialog);
      shownText = zvtest::descendantTexts(dialog);
      zvtest::click(zvtest::waitForControl(dialog, button));
    });
    const int result = host_->showHostDialog(&request);
    driver.finish();
    return result;
  }

  IZvApHostDialog* host_ = nullptr;
};

TEST_F(TaskDialogHostTest, NoRequestAnswersThree) { EXPECT_EQ(host_->showHostDialog(nullptr), 3); }

TEST_F(TaskDialogHostTest, UnknownDefinitionAnswers72AndStoresNothing) {
  ZvApHostZvArrayDialogParams request(L"NoSuchDialog", L"count", L"5");
  EXPECT_EQ(host_->showHostDialog(&request), 72);
  EXPECT_FALSE(request.hasReturnCode());
}

TEST_F(TaskDialogHostTest, PairFillsTheTextAndTheAnswerIsStored) {
  ZvApHostZvArrayDialogParams request(L"ArrayObjectLimit", L"count", L"250000");
  std::wstring text;
  EXPECT_EQ(showAnswering(request, IDOK, text), 0);
  EXPECT_NE(text.find(L"250000"), std::wstring::npos) << text;
  ASSERT_TRUE(request.hasReturnCode());
  EXPECT_EQ(request.returnCode(), IDOK);
}

// Either half of the pair missing: the dialog is loaded without it.
TEST_F(TaskDialogHostTest, IncompletePairIsNotFilledIn) {
  for (auto [key, value] : {std::pair{L"", L"250000"}, std::pair{L"count", L""}}) {
    ZvApHostZvArrayDialogParams request(L"ArrayObjectLimit", key, value);
    std::wstring text;
    EXPECT_EQ(showAnswering(request, IDOK, text), 0);
    EXPECT_NE(text.find(L"{count}"), std::wstring::npos) << text;
  }
}

}  // namespace
