// The frameless popup that the preview tests put one control in, with a margin round it,
// and the object that answers for it.
#pragma once

#include <windows.h>

namespace preview_test {

// Room left round the control inside the popup.
inline constexpr int kHostMargin = 8;

// A popup without a frame, so that nothing but the control and its margin is drawn, big
// enough for a control of the given size; owner is handed to the window procedure as
// hostOf's answer. Throws when the window cannot be made.
HWND createHostWindow(const wchar_t* className, WNDPROC procedure, const wchar_t* caption,
                      SIZE control, void* owner);

// The owner given to createHostWindow, or null before the window has been told it.
template <class Host>
Host* hostOf(HWND window, UINT message, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  return reinterpret_cast<Host*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// A child button of host at the margin, of the given size.
HWND createHostedButton(HWND host, int id, const wchar_t* text, DWORD style, SIZE size);

}  // namespace preview_test
