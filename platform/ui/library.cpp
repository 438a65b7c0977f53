// Set-up of the dialog library for a module, and the safe parent of host dialogs.
#include "afx_problem.h"
#include "zvcore_host.h"
#include "zvui_library.h"

BOOL InitZvUiDLL() {
  AfxSetProblemReporter(&zvcoreReportProblem);
  return TRUE;
}

HWND KwUiGetSafeParentHwnd() {
  HWND main = kytw_morvMainWnd();
  if (!main || !::IsWindow(main)) return ::GetActiveWindow();
  HWND popup = ::GetLastActivePopup(main);
  if (popup && popup != main && ::IsWindowVisible(popup) && ::IsWindowEnabled(popup)) return popup;
  return main;
}
