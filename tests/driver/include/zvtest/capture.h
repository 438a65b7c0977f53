// Getting a window's pixels into an Image.
#pragma once

#include <windows.h>

#include "zvtest/image.h"

namespace zvtest {

// What is on screen inside the window rectangle: BitBlt from the window DC. On Wine this
// reads the window's own surface, so it shows whatever the window painted through
// WM_PAINT; the window must be visible, painted (wait until idle) and not covered.
Image captureWindow(HWND window);
Image captureClient(HWND window);

// What the screen shows inside the window (or client) rectangle, through the screen's DC:
// for windows of another process, whose window DC Wine does not hand out here. The window
// must be uncovered and painted.
Image captureShownWindow(HWND window);
Image captureShownClient(HWND window);
// PrintWindow: asks the window to draw itself (WM_PRINT) into a memory DC. Only windows
// that answer WM_PRINT/WM_PRINTCLIENT draw anything here.
Image printWindow(HWND window);

// WM_PRINTCLIENT with PRF_CLIENT | PRF_ERASEBKGND into a memory DC of the client size,
// for panes that paint through a shared routine.
Image printClient(HWND window);

}  // namespace zvtest
