// Opens ZvArrayRes.dll from the test's own folder, as data, for the resource tests.
#pragma once
#include <windows.h>
#include <string>

// Full path of ZvArrayRes.dll next to the running executable.
std::wstring ResourceLibraryPath();

// The library mapped as a data file and image resource; loaded once, kept for the run.
// Null when the library cannot be loaded.
HMODULE ResourceLibrary();

// One string of the library's string table; empty when it is missing.
std::wstring LoadLibraryString(int id);

// The bytes of one resource of the library, or an empty view when it is missing.
struct ResourceBytes {
  const BYTE* data = nullptr;
  DWORD size = 0;
};
ResourceBytes FindResourceBytes(LPCWSTR type, int id);
