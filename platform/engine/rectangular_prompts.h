// The prompts of a rectangular array: rows, columns, and the distances between them.
#pragma once
#include "array_layout.h"

namespace zvengine {

// Fills the layout, the row direction taken from SNAPANG. ZV_NORMAL when every answer was
// given and accepted; a one-element array and one of more items than MAXARRAY allows are
// refused at the number of columns.
int askRectangularLayout(RectangularLayout& layout);

}  // namespace zvengine
