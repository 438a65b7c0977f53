// Set-up of the host dialog library and the parent window for the host's own dialogs.
#pragma once
#include <windows.h>
#include "zvexport.h"

// Once per module that uses the library (at its load): the class library then reports
// its problems on the host's command line. TRUE on success.
ZV_UI_API BOOL InitZvUiDLL();
// The window to own a host dialog: the main window's active popup (an open dialog) when
// it is visible and enabled, otherwise the main window; the thread's active window when
// the host has no main window.
ZV_UI_API HWND KwUiGetSafeParentHwnd();
