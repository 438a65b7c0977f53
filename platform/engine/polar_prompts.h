// The prompts of a polar array: centre and base point, number of items, angle to fill,
// angle between items, rotation.
#pragma once
#include "array_layout.h"

namespace zvengine {

// Fills the layout; defaultBasePoint is used unless the user gives one with Base.
// ZV_NORMAL when every answer was given and accepted; an array of more items than
// MAXARRAY allows is refused where its count is given.
int askPolarLayout(const ZvGePoint3d& defaultBasePoint, PolarLayout& layout);

}  // namespace zvengine
