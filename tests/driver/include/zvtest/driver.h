// The end-to-end test driver: everything a test needs to drive real Win32 UI.
//
// The model: the test's main thread is the UI thread and runs the product's modal UI; a
// Driver started there runs a script on its own thread that waits for windows (always with
// a timeout), sends real input with SendInput, waits until the UI thread is idle, and reads
// controls, message boxes and pixels. Every failure is a DriverError whose text says what
// was awaited and which windows existed; Driver::finish() turns it into a test failure.
//
//   zvtest::Driver driver;
//   driver.start([&] {
//     HWND dialog = zvtest::waitForWindow(zvtest::WindowQuery().caption(L"Array"));
//     zvtest::bringToForeground(dialog);
//     zvtest::typeText(L"4");
//     zvtest::pressKey(VK_TAB);
//     driver.waitIdle();
//     EXPECT_EQ(zvtest::windowText(zvtest::waitForControl(dialog, IDC_ROWS)), L"4");
//     zvtest::click(GetDlgItem(dialog, IDOK));
//   });
//   runTheCommandThatOpensTheDialog();   // modal, on the UI thread
//   driver.finish();
//
// Wine notes: under Xvfb without a window manager SetForegroundWindow works and SendInput
// reaches the foreground window; captureWindow (BitBlt from the window DC) reads what the
// window painted, PrintWindow and WM_PRINTCLIENT draw only windows that answer them. Each
// mouse move also moves the X pointer, and the X events that this sends to the UI thread
// move the cursor again whenever that thread reads them: moveMouseTo (and every click)
// waits until the UI thread has read them, and the script thread never reads its own.
#pragma once

#include "zvtest/capture.h"
#include "zvtest/controls.h"
#include "zvtest/driver_error.h"
#include "zvtest/image.h"
#include "zvtest/image_compare.h"
#include "zvtest/input.h"
#include "zvtest/message_box.h"
#include "zvtest/message_recorder.h"
#include "zvtest/png_file.h"
#include "zvtest/ui_driver.h"
#include "zvtest/wait.h"
#include "zvtest/window_query.h"
