// ARRAYEDITSTATE through the engine's own commands: the module's reactor switches the
// array-editing toolbar, and the engine's question comes through the module's task dialog.
#include <gtest/gtest.h>

#include <vector>

#include "module_host.h"
#include "zvcore_host.h"
#include "zvcore_variables.h"
#include "zvtest/driver.h"

namespace {

class ArrayEditStateTest : public zvtest::ModuleHostTest {
 protected:
  void SetUp() override {
    ModuleHostTest::SetUp();
    ASSERT_TRUE(loadModule());
    callsBefore_ = zvcoreToolbarCalls().size();
  }
  void TearDown() override {
    unloadModule();
    ModuleHostTest::TearDown();
  }

  // The toolbar states asked for since the test started.
  std::vector<int> toolbarStates() const {
    std::vector<int> states;
    const std::vector<ZvToolbarCall> calls = zvcoreToolbarCalls();
    for (size_t i = callsBefore_; i < calls.size(); ++i) {
      EXPECT_EQ(calls[i].command, 2);
      EXPECT_EQ(calls[i].data, nullptr);
      states.push_back(calls[i].state);
    }
    return states;
  }

  // ARRAYCLOSE, with the driver pressing a button of the engine's task dialog.
  void closeArrayEditAnswering(int button) {
    zvtest::Driver driver;
    driver.start([&] {
      HWND dialog =
          zvtest::waitForWindow(zvtest::WindowQuery().className(L"#32770").caption(L"Array"));
      zvtest::bringToForeground(dialog);
      zvtest::click(zvtest::waitForControl(dialog, button));
    });
    typeLine(L"ARRAYCLOSE");
    driver.finish();
  }

  size_t callsBefore_ = 0;
};

TEST_F(ArrayEditStateTest, EditingShowsTheToolbarAndClosingHidesIt) {
  typeLine(L"ARRAYEDIT");
  EXPECT_EQ(ShareZVSysVar::getARRAYEDITSTATE(), 1);
  EXPECT_EQ(toolbarStates(), (std::vector<int>{0}));
  EXPECT_EQ(zvcoreToolbarState(), 0);

  closeArrayEditAnswering(IDNO);
  EXPECT_EQ(ShareZVSysVar::getARRAYEDITSTATE(), 0);
  EXPECT_EQ(toolbarStates(), (std::vector<int>{0, 3}));
  EXPECT_EQ(zvcoreToolbarState(), 3);
}

TEST_F(ArrayEditStateTest, CancelInTheQuestionKeepsEditing) {
  typeLine(L"ARRAYEDIT");
  closeArrayEditAnswering(IDCANCEL);
  EXPECT_EQ(ShareZVSysVar::getARRAYEDITSTATE(), 1);
  EXPECT_EQ(toolbarStates(), (std::vector<int>{0}));
}

TEST_F(ArrayEditStateTest, OtherValuesLeaveTheToolbarAlone) {
  ShareZVSysVar::setARRAYEDITSTATE(2);
  EXPECT_TRUE(toolbarStates().empty());
}

}  // namespace
