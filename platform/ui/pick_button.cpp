// CZvUiPickButton: the host's pick image.
#include "zvui_buttons.h"

IMPLEMENT_DYNAMIC(CZvUiPickButton, CKwUiOwnerDrawButton)

namespace {

// An arrow whose tip points up-left, and below right of it the pick cross with its gap.
const char* const kPickRows[] = {
    "#..........", "##.........", "#w#........", "#ww#.......", "#www#......", "#ww##......",
    "#.#w#...r..", "...#w#..r..", "....##rr.rr", "........r..", "........r..",
};

}  // namespace

ZvUiButtonImage CZvUiPickButton::StandardImage() const { return ZvUiImageFromRows(kPickRows); }
