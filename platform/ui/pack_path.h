// Resolving the host's pack addresses ("/<Assembly>;component/<file>") to files.
#pragma once
#include <string>

// The file a pack address names in the host application's folder, or a full path as it
// stands. False (with the reason in why) for anything else, and for a pack address that
// would leave the application's folder.
bool resolvePackPath(const wchar_t* packPath, std::wstring& file, std::wstring& why);
