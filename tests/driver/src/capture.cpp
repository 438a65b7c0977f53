// Getting a window's pixels into an Image.
#include "zvtest/capture.h"

#include "zvtest/dib_section.h"
#include "send_message.h"
#include "zvtest/controls.h"
#include "zvtest/driver_error.h"

namespace zvtest {
namespace {

// Copies a window's pixels into an Image by drawing them into a DibSection of the same size. The
// captureShown functions read the screen, so they include whatever covers the window; the other
// captures read the window's own DC, and the print functions ask the window to draw itself. Each
// takes its size from windowRect or clientRect, and an empty area ends in the exception of
// DibSection.
int widthOf(const RECT& rect) { return rect.right - rect.left; }
int heightOf(const RECT& rect) { return rect.bottom - rect.top; }

// Holds a DC for one scope, so it is released even when a failed check throws. A null window gives
// the DC of the screen. Copying is barred because each copy would release the same DC.
class WindowDc {
 public:
  WindowDc(HWND window, bool wholeWindow)
      : window_(window), dc_(wholeWindow ? GetWindowDC(window) : GetDC(window)) {
    ZVTEST_CHECK(dc_);
  }
  ~WindowDc() { ReleaseDC(window_, dc_); }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;
  HDC dc() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

Image copyFromWindowDc(HWND window, bool wholeWindow) {
  RECT area = wholeWindow ? windowRect(window) : clientRect(window);
  DibSection target(widthOf(area), heightOf(area));
  WindowDc source(window, wholeWindow);
  // The source starts at 0, 0 in both cases, since a window DC has its origin at the frame's
  // corner and a client DC at the client area's.
  ZVTEST_CHECK(
      BitBlt(target.dc(), 0, 0, widthOf(area), heightOf(area), source.dc(), 0, 0, SRCCOPY));
  return target.toImage();
}

Image copyFromScreen(const RECT& screenArea) {
  DibSection target(widthOf(screenArea), heightOf(screenArea));
  WindowDc screen(nullptr, false);
  // The area (100, 50)-(300, 150) gives a 200x100 image whose pixel (0, 0) is screen pixel (100,
  // 50).
  ZVTEST_CHECK(BitBlt(target.dc(), 0, 0, widthOf(screenArea), heightOf(screenArea), screen.dc(),
                      screenArea.left, screenArea.top, SRCCOPY));
  return target.toImage();
}

}  // namespace

Image captureShownWindow(HWND window) { return copyFromScreen(windowRect(window)); }

Image captureShownClient(HWND window) {
  const RECT client = clientRect(window);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  // A client rectangle starts at 0, 0, so its right and bottom are the width and height to add to
  // the origin.
  return copyFromScreen(
      RECT{origin.x, origin.y, origin.x + client.right, origin.y + client.bottom});
}

Image captureWindow(HWND window) { return copyFromWindowDc(window, true); }

Image captureClient(HWND window) { return copyFromWindowDc(window, false); }

Image printWindow(HWND window) {
  RECT area = windowRect(window);
  DibSection target(widthOf(area), heightOf(area));
  ZVTEST_CHECK(PrintWindow(window, target.dc(), 0));
  return target.toImage();
}

Image printClient(HWND window) {
  RECT area = clientRect(window);
  DibSection target(widthOf(area), heightOf(area));
  // The message carries a DC handle, which is valid only in this process, so the window must
  // belong to it.
  sendMessageChecked(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(target.dc()),
                     PRF_CLIENT | PRF_ERASEBKGND);
  return target.toImage();
}

}  // namespace zvtest
