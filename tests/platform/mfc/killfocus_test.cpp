// EN_KILLFOCUS reaches the table's handler whether Tab or a mouse click moves the focus.
#include "test_dialogs.h"
#include "zvtest/driver.h"
#include <gtest/gtest.h>

namespace {
// How the focus first leaves the edit; the test runs once for each value.
enum class FocusMove { Tab, Click };

class KillFocus : public testing::TestWithParam<FocusMove> {};

TEST_P(KillFocus, LeavingTheEditRunsTheHandlerOnce) {
  CRoutingDialog dialog;
  // -1 cannot be a count, so a step that was never reached shows up in the checks.
  int countAfterLeaving = -1;
  int countAfterReturning = -1;
  bool secondFocused = false;
  zvtest::Driver driver;
  // The steps run while DoModal holds the dialog open, and their results are checked after finish.
  driver.start([&] {
    HWND window = zvtest::waitForWindow(zvtest::WindowQuery().caption(L"Routing"));
    HWND first = zvtest::waitForControl(window, IDC_FIRST);
    HWND second = zvtest::waitForControl(window, IDC_SECOND);
    zvtest::bringToForeground(window);
    // The first edit must hold the focus before anything moves, or there would be no loss of focus
    // to count.
    driver.waitFocus(first);
    driver.waitIdle();
    if (GetParam() == FocusMove::Tab)
      zvtest::pressKey(VK_TAB);
    else
      zvtest::click(second);
    driver.waitFocus(second);
    driver.waitIdle();
    secondFocused = driver.focus() == second;
    // Read only after the focus has arrived and the dialog is idle, so a handler that ran twice
    // would show as 2.
    countAfterLeaving = dialog.firstKillFocusCount;
    // Coming back and leaving by the other road counts once more.
    zvtest::click(first);
    driver.waitFocus(first);
    zvtest::pressKey(VK_TAB);
    driver.waitFocus(second);
    driver.waitIdle();
    countAfterReturning = dialog.firstKillFocusCount;
    // Escape closes the dialog, which lets DoModal return.
    zvtest::pressKey(VK_ESCAPE);
  });
  dialog.DoModal();
  driver.finish();
  EXPECT_TRUE(secondFocused);
  EXPECT_EQ(countAfterLeaving, 1);
  EXPECT_EQ(countAfterReturning, 2);
}

INSTANTIATE_TEST_SUITE_P(ByKeyAndMouse, KillFocus,
                         testing::Values(FocusMove::Tab, FocusMove::Click),
                         [](const testing::TestParamInfo<FocusMove>& info) {
                           // Names each run by its move in the test's full name, in place of an
                           // index.
                           return info.param == FocusMove::Tab ? "Tab" : "Click";
                         });
}  // namespace
