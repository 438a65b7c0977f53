// The owner's WM_DRAWITEM is handed back to the owner-drawn button's own object, which
// paints the button.
#include "test_dialogs.h"
#include "zvtest/driver.h"
#include <gtest/gtest.h>

namespace {
TEST(OwnerDraw, ReflectedDrawItemPaintsTheButton) {
  CRoutingDialog dialog;
  zvtest::Image picture;
  zvtest::Driver driver;
  driver.start([&] {
    HWND window = zvtest::waitForWindow(zvtest::WindowQuery().caption(L"Routing"));
    HWND button = zvtest::waitForControl(window, IDC_DRAWN);
    zvtest::bringToForeground(window);
    driver.waitIdle();
    picture = zvtest::captureWindow(button);
    zvtest::pressKey(VK_ESCAPE);
  });
  dialog.DoModal();
  driver.finish();
  EXPECT_GT(dialog.drawn.drawCount.load(), 0);
  ASSERT_FALSE(picture.empty());
  EXPECT_TRUE(zvtest::imageMatches(
      picture, [](int, int) { return CFillButton::kColour; }, 4, "owner_drawn_button"));
}
}  // namespace
