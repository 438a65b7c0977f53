// Whole-file reads and writes that never leave a half-written file in place.
#pragma once
#include <string>

namespace zvdb::dxf {

bool readWholeFile(const wchar_t* path, std::string& bytes, std::wstring& error);
// Writes bytes to a new file beside path and moves it over path once the whole write and
// its close succeeded; otherwise path stays as it was and the new file is removed.
bool replaceFile(const wchar_t* path, const std::string& bytes, std::wstring& error);

}  // namespace zvdb::dxf
