// Registration of the application's window classes.
#include "window_class.h"
#include "zvcore_host.h"

bool registerWindowClass(const wchar_t* name, WNDPROC procedure, LPCWSTR cursor,
                         HBRUSH background) {
  WNDCLASSW cls{};
  cls.lpfnWndProc = procedure;
  cls.hInstance = GetModuleHandleW(nullptr);
  // With a null instance the cursor is a system one, so the argument has to be an IDC_ identifier,
  // not a resource of this executable.
  cls.hCursor = LoadCursorW(nullptr, cursor);
  cls.hbrBackground = background;
  cls.lpszClassName = name;
  return ZV_CHECK_WIN32(RegisterClassW(&cls));
}
