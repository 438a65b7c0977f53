// The window that hosts an icon button in its tests.
#include "icon_button_host.h"

#include <cstdlib>
#include <stdexcept>

#include "host_window.h"
#include "zvtest/capture.h"

namespace preview_test {

namespace {

// Puts a real push button into a popup, lets the icon button take it over, and gives tests its
// pixels and click count. The constructor subclasses the popup before the button exists, then sets
// font and pictures, attaches the icon button and shows the window. Clicks come back as WM_COMMAND
// to windowProc, which finds its object through hostOf.
constexpr wchar_t kHostClass[] = L"ZvIconButtonTestHost";
constexpr int kButtonId = 1046;

// The test picture in a 32-bit DIB section, its grey replaced by background.
void makePicture(CBitmap& bitmap, COLORREF background) {
  DWORD* pixels = nullptr;
  if (!bitmap.CreateTopDownDIBSection(kPictureWidth, kPictureHeight, &pixels))
    throw std::runtime_error("the test picture was not made");
  for (int y = 0; y < kPictureHeight; ++y) {
    for (int x = 0; x < kPictureWidth; ++x) {
      COLORREF colour = picturePixel(x, y);
      if (colour == kPictureGrey) colour = background;
      // A COLORREF keeps red in the low byte, a 32-bit DIB pixel keeps blue there, so the channels
      // swap: RGB(128, 0, 0) is 0x000080 and is stored as 0x800000.
      pixels[y * kPictureWidth + x] =
          GetRValue(colour) << 16 | GetGValue(colour) << 8 | GetBValue(colour);
    }
  }
}

}  // namespace

COLORREF picturePixel(int x, int y) {
  if (x == 1 && y == 1) return RGB(0, 0, 255);  // shows a mirrored or shifted picture
  if (x >= 8 && x <= 10 && y >= 2 && y <= 8) return RGB(128, 0, 0);
  // The arrow head narrows downwards: y = 9 covers x 2 to 16, and y = 16 only x = 9.
  const int row = y - 9;
  if (row >= 0 && row <= 7 && std::abs(x - 9) <= 7 - row) return RGB(0, 0, 0);
  return kPictureGrey;
}

IconButtonHost::IconButtonHost(int width, int height, const std::wstring& text, bool withPictures)
    : font_(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT))) {
  const SIZE size{width, height};
  window_ =
      createHostWindow(kHostClass, &IconButtonHost::windowProc, L"Icon button test", size, this);
  // The window's object hands WM_DRAWITEM back to the button, as a dialog's does.
  if (!parent_.SubclassWindow(window_))
    throw std::runtime_error("the host window was not subclassed");
  HWND control =
      createHostedButton(window_, kButtonId, text.c_str(), WS_TABSTOP | BS_PUSHBUTTON, size);
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  if (withPictures) {
    makePicture(button.normalBitmap, GetSysColor(COLOR_BTNFACE));
    makePicture(button.disabledBitmap, RGB(255, 255, 255));
    button.bitmapWidth = kPictureWidth;
    button.bitmapHeight = kPictureHeight;
  }
  if (!button.SubclassDlgItem(kButtonId, &parent_))
    throw std::runtime_error("the icon button did not subclass its button");
  ShowWindow(window_, SW_SHOWNOACTIVATE);
  UpdateWindow(window_);
}

// Destroying the popup also destroys its child button, while the member objects attached to both
// windows still exist.
IconButtonHost::~IconButtonHost() { DestroyWindow(window_); }

zvtest::Image IconButtonHost::repaintAndCapture() {
  // RDW_UPDATENOW paints before the call returns, so the capture shows the button's present state.
  RedrawWindow(buttonWindow(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  return zvtest::captureClient(buttonWindow());
}

LRESULT CALLBACK IconButtonHost::windowProc(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
  // The host is null for messages that come before WM_NCCREATE, hence the test below.
  auto* host = hostOf<IconButtonHost>(window, message, lParam);
  if (host && message == WM_COMMAND && LOWORD(wParam) == kButtonId && HIWORD(wParam) == BN_CLICKED)
    ++host->clicks_;
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace preview_test
