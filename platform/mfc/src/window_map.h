// The process's map from window handles to their objects (UI thread only).
#pragma once
#include "afx_wnd.h"

class CWndMap {
 public:
  static CWnd* permanent(HWND hwnd);
  static bool add(HWND hwnd, CWnd* wnd);
  static void remove(HWND hwnd);
  // A wrapper object for a window nobody attached; the map owns it.
  static CWnd* temporary(HWND hwnd);
  // Drops the wrappers of windows that no longer exist.
  static void dropDeadTemporaries();
};
