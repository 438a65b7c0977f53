// Reading the state of controls, also of windows that another thread owns.
#pragma once

#include <windows.h>

#include <string>

namespace zvtest {

std::wstring windowText(HWND window);   // WM_GETTEXT
std::wstring windowClass(HWND window);  // empty for a destroyed window
int controlId(HWND window);
bool isEnabled(HWND window);
bool isVisible(HWND window);
bool isChecked(HWND button);   // BM_GETCHECK == BST_CHECKED
RECT windowRect(HWND window);  // screen coordinates
RECT clientRect(HWND window);  // client coordinates (left and top are 0)

// A control with this id anywhere below parent, or nullptr.
HWND findControl(HWND parent, int id);

}  // namespace zvtest
