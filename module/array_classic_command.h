// The command function of ARRAYCLASSIC: runs the Array dialog modally.
#pragma once

namespace zvarray {

void ArrayClassicCommand();

}  // namespace zvarray
