// Stepping aside for the editor hides the dialog and frees the main window; completing it
// shows the dialog again with the focus where it was.
#include "host_window.h"
#include "zvcore_host.h"
#include "zvtest/driver.h"
#include <gtest/gtest.h>

namespace {
// Runs the whole hand-over: the driver's script operates the dialog while DoModal runs its message
// loop. F5 makes the dialog step aside and wait in a nested loop, a click in the main window ends
// that wait, and Escape closes the dialog. The script and the dialog only record what they see,
// and the values are compared after the driver has finished.
TEST(EditorCommand, HidesTheDialogForTheEditorAndRestoresItWithItsFocus) {
  InitZvUiDLL();
  TestMainWindow main;
  CEditorHandOverDialog dialog(CWnd::FromHandle(main.handle()));
  HWND dialogWindow = nullptr, focusBefore = nullptr, focusAfter = nullptr;
  bool hiddenWhileAside = false, visibleAfterwards = false, mainDisabledWhileOpen = false;
  zvtest::Driver driver;
  // The script has to be started before DoModal, which returns only once the script has pressed
  // Escape.
  driver.start([&] {
    dialogWindow = zvtest::waitForWindow(zvtest::WindowQuery().caption(L"Host dialog"));
    HWND second = zvtest::waitForControl(dialogWindow, IDC_WITHOUT_HELP);
    zvtest::bringToForeground(dialogWindow);
    zvtest::click(second);
    driver.waitFocus(second);
    focusBefore = driver.focus();
    mainDisabledWhileOpen = !zvtest::isEnabled(main.handle());
    zvtest::pressKey(VK_F5);
    zvtest::waitHidden(dialogWindow);
    driver.waitIdle();
    hiddenWhileAside = !zvtest::isVisible(dialogWindow);
    // This click raises TestMainWindow::clicks, the counter the dialog's nested loop is waiting
    // on.
    zvtest::clickClient(main.handle(), POINT{300, 300});
    zvtest::waitVisible(dialogWindow);
    driver.waitFocus(second);
    focusAfter = driver.focus();
    visibleAfterwards = zvtest::isVisible(dialogWindow);
    zvtest::pressKey(VK_ESCAPE);
  });
  INT_PTR result = dialog.DoModal();
  driver.finish();
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_TRUE(mainDisabledWhileOpen) << "the modal dialog must disable its owner";
  EXPECT_TRUE(dialog.handedOver);
  EXPECT_FALSE(dialog.visibleWhileAside);
  EXPECT_TRUE(hiddenWhileAside);
  EXPECT_TRUE(dialog.mainEnabledWhileAside) << "the editor needs the main window";
  EXPECT_FALSE(dialog.mainEnabledAfterwards) << "the modal dialog owns the input again";
  EXPECT_TRUE(visibleAfterwards);
  EXPECT_EQ(focusAfter, focusBefore);
  EXPECT_EQ(dialog.safeParentDuringRun, dialogWindow) << "an open dialog is the safe parent";
  EXPECT_TRUE(IsWindowEnabled(main.handle())) << "the main window is enabled once the dialog ended";
  // With no dialog open, the safe parent is the main window again.
  EXPECT_EQ(KwUiGetSafeParentHwnd(), main.handle());
}
}  // namespace
