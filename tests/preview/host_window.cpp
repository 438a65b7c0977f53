// The preview tests' host popup and the control in it.
#include "host_window.h"

#include <stdexcept>

#include "zvtest/window_class.h"

namespace preview_test {

// Makes a test's popup and then the button inside it, turning a failed creation into an exception.
// The owner pointer travels as the creation parameter, so a procedure that calls hostOf can find
// it from WM_NCCREATE on, while CreateWindowExW is still running.
HWND createHostWindow(const wchar_t* className, WNDPROC procedure, const wchar_t* caption,
                      SIZE control, void* owner) {
  zvtest::registerWindowClass(className, procedure);
  HWND window = CreateWindowExW(0, className, caption, WS_POPUP | WS_CLIPCHILDREN, 40, 40,
                                control.cx + 2 * kHostMargin, control.cy + 2 * kHostMargin, nullptr,
                                nullptr, GetModuleHandleW(nullptr), owner);
  if (!window) throw std::runtime_error("the host window was not created");
  return window;
}

HWND createHostedButton(HWND host, int id, const wchar_t* text, DWORD style, SIZE size) {
  // For a child window the menu argument carries the control id, which WM_COMMAND later reports.
  HWND button = CreateWindowExW(
      0, L"BUTTON", text, WS_CHILD | WS_VISIBLE | style, kHostMargin, kHostMargin, size.cx, size.cy,
      host, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  if (!button) throw std::runtime_error("the hosted button was not created");
  return button;
}

}  // namespace preview_test
