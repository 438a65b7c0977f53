// A small top-level window with one push button that an icon button subclasses, as the
// polar page does with its More and Less buttons; the window's class-library object hands
// the button its WM_DRAWITEM, and the window counts the button's clicks.
#pragma once

#include <windows.h>

#include <atomic>
#include <string>

#include "icon_button.h"
#include "zvtest/image.h"

namespace preview_test {

// The 19 x 18 picture of the tests: a dark arrow with a mark in one corner, on the light
// grey that the colour maps replace.
inline constexpr int kPictureWidth = 19;
inline constexpr int kPictureHeight = 18;
inline constexpr COLORREF kPictureGrey = RGB(192, 192, 192);
COLORREF picturePixel(int x, int y);

class IconButtonHost {
 public:
  // Pictures with the grey turned into the button face (normal) and white (disabled), as
  // the polar page makes them; without pictures the button keeps no bitmaps and sizes 0.
  IconButtonHost(int width, int height, const std::wstring& text, bool withPictures = true);
  ~IconButtonHost();
  IconButtonHost(const IconButtonHost&) = delete;
  IconButtonHost& operator=(const IconButtonHost&) = delete;

  zvarray::CIconButton button;

  HWND buttonWindow() const { return button.GetSafeHwnd(); }
  HFONT font() const { return font_; }
  HBITMAP disabledPicture() const {
    return static_cast<HBITMAP>(button.disabledBitmap.GetSafeHandle());
  }
  // BN_CLICKED notifications the window has received from the button.
  int clicks() const { return clicks_.load(); }
  // The button repainted now, and what it shows.
  zvtest::Image repaintAndCapture();

 private:
  static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HWND window_ = nullptr;
  CWnd parent_;
  HFONT font_ = nullptr;
  std::atomic<int> clicks_{0};
};

}  // namespace preview_test
