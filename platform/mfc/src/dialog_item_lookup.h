// The child window of a dialog that carries an id, as GetDlgItem finds it, remembered.
#pragma once
#include <windows.h>

// The first child of the dialog with the id (null when there is none). A window found
// before is given again while it is alive, still the dialog's child and still has the id.
HWND findDialogItem(HWND dialog, int id);

// Tells the look-up a control found otherwise, that is the dialog's first child with the
// id; the next look-up of the id then needs no server round trip.
void rememberDialogItem(HWND dialog, int id, HWND child);
