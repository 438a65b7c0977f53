// Window classes of the application and the object behind each window.
#pragma once
#include <windows.h>

// Registers a class of this executable; false (reported) on failure.
bool registerWindowClass(const wchar_t* name, WNDPROC procedure, LPCWSTR cursor, HBRUSH background);

// The object a window was created for (the creation parameter), stored with the window
// at WM_NCCREATE; null before that.
template <class Owner>
Owner* windowOwner(HWND window, UINT message, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* owner = static_cast<Owner*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
    return owner;
  }
  return reinterpret_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}
