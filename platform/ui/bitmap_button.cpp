// CKwUiBitmapButton: the unit-cell image.
#include "zvui_buttons.h"

IMPLEMENT_DYNAMIC(CKwUiBitmapButton, CKwUiOwnerDrawButton)

namespace {

// The selection (bottom left) and one copy (top right); the cell between their bottom
// left corners is the red rectangle.
const char* const kUnitCellRows[] = {
    "...........########", "...........#......#", "...........#......#", "...........#......#",
    "...........#......#", "rrrrrrrrrrr########", "r..........r.......", "r..........r.......",
    "r..........r.......", "r..........r.......", "r..........r.......", "########...r.......",
    "#......#...r.......", "#......#...r.......", "#......#...r.......", "#......#...r.......",
    "########rrrr.......",
};

}  // namespace

ZvUiButtonImage CKwUiBitmapButton::StandardImage() const {
  return ZvUiImageFromRows(kUnitCellRows);
}
