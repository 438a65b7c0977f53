// How -ARRAY refuses what it cannot make after its responses are in: the reason on the
// command line, and the command ends with ZV_ERROR and nothing made.
#pragma once
#include <string>

namespace zvengine {

void refuseCommand(const std::wstring& message);

}  // namespace zvengine
