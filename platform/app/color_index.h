// The 256-colour index of drawings as screen colours.
#pragma once
#include <windows.h>

// The colour of index 1 to 255 on the view's white background: 7 (white on a dark
// background) is black here; any other index gives black as well.
COLORREF colorOfIndex(int index);
