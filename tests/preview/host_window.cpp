// The preview tests' host popup and the control in it.
#include "host_window.h"

#include <stdexcept>

namespace preview_test {

namespace {

void registerHostClass(const wchar_t* className, WNDPROC procedure) {
  WNDCLASSW type = {};
  type.lpfnWndProc = procedure;
  type.hInstance = GetModuleHandleW(nullptr);
  type.lpszClassName = className;
  type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  RegisterClassW(&type);  // fails harmlessly once the class exists
}

}  // namespace

HWND createHostWindow(const wchar_t* className, WNDPROC procedure, const wchar_t* caption,
                      SIZE control, void* owner) {
  registerHostClass(className, procedure);
  HWND window = CreateWindowExW(0, className, caption, WS_POPUP | WS_CLIPCHILDREN, 40, 40,
                                control.cx + 2 * kHostMargin, control.cy + 2 * kHostMargin, nullptr,
                                nullptr, GetModuleHandleW(nullptr), owner);
  if (!window) throw std::runtime_error("the host window was not created");
  return window;
}

HWND createHostedButton(HWND host, int id, const wchar_t* text, DWORD style, SIZE size) {
  HWND button = CreateWindowExW(
      0, L"BUTTON", text, WS_CHILD | WS_VISIBLE | style, kHostMargin, kHostMargin, size.cx, size.cy,
      host, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  if (!button) throw std::runtime_error("the hosted button was not created");
  return button;
}

}  // namespace preview_test
