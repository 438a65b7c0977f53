// A small top-level window that hosts the preview pane on an owner-drawn button it
// subclasses, as the Array dialog does with its control 1003.
#pragma once

#include <windows.h>

#include "preview_pane.h"
#include "zvtest/image.h"

namespace preview_test {

class PreviewHost {
 public:
  // The window answers WM_CTLCOLORDLG with a solid brush of background.
  PreviewHost(int paneWidth, int paneHeight, COLORREF background);
  ~PreviewHost();
  PreviewHost(const PreviewHost&) = delete;
  PreviewHost& operator=(const PreviewHost&) = delete;

  zvarray::CPreviewWnd pane;

  HWND window() const { return window_; }
  // A redraw request as the pages make it, then what the pane's window shows.
  zvtest::Image redrawAndCapture();
  // lParam of the last WM_CTLCOLORDLG the window received, null before the first.
  HWND lastColourRequestTarget() const { return lastColourRequestTarget_; }

 private:
  static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HWND window_ = nullptr;
  HBRUSH background_ = nullptr;
  HWND lastColourRequestTarget_ = nullptr;
};

}  // namespace preview_test
