// The run of the host's -ARRAY command that builds the array an ArraySettings record holds.
#pragma once

#include "array_settings.h"

namespace zvarray {

// Runs -ARRAY on settings.selectionSet with the record's rectangular or polar values,
// running object snaps off and, for a rectangular array, SNAPANG at the array angle while it
// runs. The command's result; ZV_NORMAL when no command was issued (one row and one column,
// after a warning, or a polar method out of range). Writes settings.savedSnapAngle.
int runArrayCommand(ArraySettings& settings);

}  // namespace zvarray
