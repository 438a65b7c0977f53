// Pressing and releasing the mouse separately: a button clicks only when released on it.
#include <gtest/gtest.h>

#include "test_dialog.h"
#include "zvtest/driver.h"

namespace zvtest {
namespace {

using testing_support::kCopyButton;
using testing_support::kFirstEdit;

struct PressCase {
  const char* name;
  // False releases over the first edit, which is a window of the same dialog but not the pressed
  // button.
  bool releaseOnButton;
  int expectedClicks;
};

class MousePress : public testing::TestWithParam<PressCase> {};

TEST_P(MousePress, ClicksOnlyWhenReleasedOnTheButton) {
  testing_support::TestDialogState state;
  Driver driver;
  driver.start([&] {
    HWND dialog = waitForWindow(WindowQuery().caption(testing_support::kTestDialogCaption));
    HWND copy = waitForControl(dialog, kCopyButton);
    bringToForeground(dialog);
    step("press on Copy", [&] {
      pressOn(copy);
      // The press is handled on the UI thread, so capture and pushed state can be checked only
      // once it is idle.
      driver.waitIdle();
      // A pressed button captures the mouse, so it receives the release even when the cursor is
      // over the edit. That is how it can drop its pushed state without reporting a click.
      EXPECT_EQ(driver.mouseCapture(), copy);
      EXPECT_TRUE(SendMessageW(copy, BM_GETSTATE, 0, 0) & BST_PUSHED);
    });
    step("release", [&] {
      releaseAt(GetParam().releaseOnButton ? centreOf(copy)
                                           : centreOf(GetDlgItem(dialog, kFirstEdit)));
      driver.waitIdle();
      EXPECT_EQ(state.copyClicks.load(), GetParam().expectedClicks);
      EXPECT_FALSE(SendMessageW(copy, BM_GETSTATE, 0, 0) & BST_PUSHED);
    });
    click(GetDlgItem(dialog, IDCANCEL));
    waitDestroyed(dialog);
  });
  testing_support::runTestDialog(state);
  driver.finish();
  // The count is checked again after the dialog has ended, to catch a click that came late or was
  // caused by closing through Cancel.
  EXPECT_EQ(state.copyClicks.load(), GetParam().expectedClicks);
}

INSTANTIATE_TEST_SUITE_P(Release, MousePress,
                         testing::Values(PressCase{"OnTheButton", true, 1},
                                         PressCase{"Outside", false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zvtest
