// The modal loop offers each key message to the target control's object, then to each
// parent object up to the dialog, before the dialog manager sees it.
#include "test_dialogs.h"
#include "zvtest/driver.h"
#include <gtest/gtest.h>

namespace {
using Records = std::vector<PreTranslateRecord>;

class PreTranslateOrder : public testing::Test {
 protected:
  void SetUp() override {
    preTranslateLog().setConsumer("", 0);
    preTranslateLog().take();
  }
  void TearDown() override { preTranslateLog().setConsumer("", 0); }

  // Runs the page host modally while script drives it; the script gets the page's edit.
  INT_PTR run(const std::function<void(zvtest::Driver&, HWND edit)>& script) {
    zvtest::Driver driver;
    driver.start([&] {
      HWND dialog = zvtest::waitForWindow(zvtest::WindowQuery().caption(L"Page host"));
      HWND edit = zvtest::waitForControl(dialog, IDC_PAGE_EDIT);
      zvtest::bringToForeground(dialog);
      driver.waitFocus(edit);
      driver.waitIdle();
      preTranslateLog().take();
      script(driver, edit);
      zvtest::pressKey(VK_ESCAPE);
    });
    INT_PTR result = hostDialog.DoModal();
    driver.finish();
    return result;
  }

  CPageHostDialog hostDialog;
};

testing::AssertionResult sameOrder(const Records& actual, const Records& expected) {
  if (actual == expected) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "expected:\n"
                                     << describe(expected) << "actual:\n"
                                     << describe(actual);
}

TEST_F(PreTranslateOrder, KeyGoesFromControlThroughPageToDialogThenToTheControl) {
  Records seen;
  std::wstring text;
  run([&](zvtest::Driver& driver, HWND edit) {
    zvtest::pressKey('A');
    driver.waitIdle();
    seen = preTranslateLog().take();
    text = zvtest::windowText(edit);
  });
  // clang-format off
    Records expected = {
        {"edit", WM_KEYDOWN, 'A'}, {"page", WM_KEYDOWN, 'A'}, {"dialog", WM_KEYDOWN, 'A'},
        {"edit", WM_CHAR, 'a'},    {"page", WM_CHAR, 'a'},    {"dialog", WM_CHAR, 'a'},
        {"edit", WM_KEYUP, 'A'},   {"page", WM_KEYUP, 'A'},   {"dialog", WM_KEYUP, 'A'},
    };
  // clang-format on
  EXPECT_TRUE(sameOrder(seen, expected));
  EXPECT_EQ(text, L"a") << "the key must still reach the edit after the road";
}

TEST_F(PreTranslateOrder, AnObjectThatConsumesAKeyEndsTheRoadThere) {
  Records seen;
  std::wstring text;
  preTranslateLog().setConsumer("page", 'Q');
  run([&](zvtest::Driver& driver, HWND edit) {
    zvtest::pressKey('Q');
    driver.waitIdle();
    seen = preTranslateLog().take();
    text = zvtest::windowText(edit);
  });
  // The consumed key-down is neither translated nor dispatched: no WM_CHAR follows.
  // clang-format off
    Records expected = {
        {"edit", WM_KEYDOWN, 'Q'}, {"page", WM_KEYDOWN, 'Q'},
        {"edit", WM_KEYUP, 'Q'},   {"page", WM_KEYUP, 'Q'},   {"dialog", WM_KEYUP, 'Q'},
    };
  // clang-format on
  EXPECT_TRUE(sameOrder(seen, expected));
  EXPECT_EQ(text, L"");
}

TEST_F(PreTranslateOrder, EscapeReachesTheDialogManagerAndCancels) {
  INT_PTR result = run([](zvtest::Driver&, HWND) {});
  EXPECT_EQ(result, IDCANCEL);
}
}  // namespace
