// A window painted with known colours, through WM_PAINT and WM_PRINTCLIENT alike.
#pragma once

#include <windows.h>

namespace zvtest::testing_support {

// Client 80x60: left half red, right half blue, a 10x10 green square at (5, 5).
inline constexpr int kColourWidth = 80;
inline constexpr int kColourHeight = 60;
COLORREF expectedColour(int x, int y);

// A visible popup (no frame, so window and client coincide) at the given screen point.
HWND createColourWindow(POINT topLeft);

}  // namespace zvtest::testing_support
