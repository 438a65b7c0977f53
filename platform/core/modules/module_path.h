// Where modules are loaded from: the application's folder, never the search path.
#pragma once
#include <string>

namespace zvcore {

// The folder of the process's executable, without a trailing separator.
std::wstring applicationFolder();
// A name without a folder, or with a relative one, is taken from the application's
// folder; the result is a full, normalized path.
std::wstring resolveModulePath(const std::wstring& name);

}  // namespace zvcore
