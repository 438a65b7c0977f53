// For the benchmarks: whether a window is the Array dialog.
#pragma once
#include <windows.h>

inline bool isArrayDialog(HWND window) {
  wchar_t className[16] = L"";
  wchar_t caption[16] = L"";
  GetClassNameW(window, className, 16);
  GetWindowTextW(window, caption, 16);
  return lstrcmpW(className, L"#32770") == 0 && lstrcmpW(caption, L"Array") == 0;
}
