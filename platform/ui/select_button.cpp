// CZvUiSelectButton: the host's select-objects image.
#include "zvui_buttons.h"

IMPLEMENT_DYNAMIC(CZvUiSelectButton, CKwUiOwnerDrawButton)

namespace {

// An arrow over two drawing objects, a square and a circle.
const char* const kSelectRows[] = {
    "#...............", "##..............", "#w#.............", "#ww#............",
    "#www#...........", "#wwww#..........", "#www###.........", "#w#w#..bbbbb....",
    "##.#w#.b...b.bb.", "#..#w#.b...bb..b", "....#..b...bb..b", ".......bbbbb.bb.",
};

}  // namespace

ZvUiButtonImage CZvUiSelectButton::StandardImage() const { return ZvUiImageFromRows(kSelectRows); }
