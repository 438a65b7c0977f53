// The child window of a dialog that carries an id, as GetDlgItem finds it, remembered.
#pragma once
#include <windows.h>

// The first child of the dialog with the id (null when there is none). A window found
// before is given again while it is alive, still the dialog's child and still has the id.
HWND findDialogItem(HWND dialog, int id);
