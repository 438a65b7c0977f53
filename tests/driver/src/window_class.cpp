// Registering a test's own window class.
#include "zvtest/window_class.h"

namespace zvtest {

void registerWindowClass(const wchar_t* className, WNDPROC procedure) {
  WNDCLASSW type = {};
  type.lpfnWndProc = procedure;
  type.hInstance = GetModuleHandleW(nullptr);
  type.lpszClassName = className;
  type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  RegisterClassW(&type);
}

}  // namespace zvtest
