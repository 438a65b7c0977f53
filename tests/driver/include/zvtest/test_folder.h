// The folder of the test executable, where the build puts every binary it makes.
#pragma once

#include <string>

namespace zvtest {

// With its final backslash; a driver error when the system gives no file name.
std::wstring applicationFolder();

}  // namespace zvtest
