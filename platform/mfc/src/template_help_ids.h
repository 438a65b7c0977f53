// Help context ids written in an extended dialog template, put on the created windows.
#pragma once
#include <windows.h>

// Wine's dialog manager ignores the help ids of DIALOGEX templates (Windows sets them);
// this gives each window without an id the one its own template item names.
void applyTemplateHelpIds(HWND dialog, const DLGTEMPLATE* dialogTemplate);
