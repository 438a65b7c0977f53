// The command-line command -ARRAY: copies of selected objects in a rectangular grid or
// around a centre.
#pragma once

namespace zvengine {

void arrayCommand();

}  // namespace zvengine
