// Opens ZvArrayRes.dll from the test's own folder, as data, for the resource tests.
#include "resource_library.h"

std::wstring ResourceLibraryPath() {
  wchar_t exe[MAX_PATH];
  DWORD length = GetModuleFileNameW(nullptr, exe, MAX_PATH);
  std::wstring path(exe, length);
  return path.substr(0, path.find_last_of(L"\\/") + 1) + L"ZvArrayRes.dll";
}

HMODULE ResourceLibrary() {
  static HMODULE library =
      LoadLibraryExW(ResourceLibraryPath().c_str(), nullptr,
                     LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  return library;
}

std::wstring LoadLibraryString(int id) {
  const wchar_t* text = nullptr;
  // A length of 0 asks for a read-only pointer into the resource itself.
  int length = LoadStringW(ResourceLibrary(), id, reinterpret_cast<LPWSTR>(&text), 0);
  return length > 0 ? std::wstring(text, length) : std::wstring();
}

ResourceBytes FindResourceBytes(LPCWSTR type, int id) {
  HMODULE library = ResourceLibrary();
  HRSRC found = library ? FindResourceW(library, MAKEINTRESOURCEW(id), type) : nullptr;
  HGLOBAL loaded = found ? LoadResource(library, found) : nullptr;
  if (!loaded) return {};
  return {static_cast<const BYTE*>(LockResource(loaded)), SizeofResource(library, found)};
}
