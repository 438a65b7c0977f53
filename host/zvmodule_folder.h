// The folder of a loaded module's file, where the libraries it loads by full path lie.
// Header only, so that every binary (class library, dialog library, host core, modules)
// can use it without a link to one another.
#pragma once
#include <windows.h>

#include <string>

// The folder of the file of `module` (null: the process's executable), with its final
// backslash; empty when the system gives no file name (GetLastError tells why) or the name
// has no folder.
inline std::wstring zvModuleFolder(HMODULE module) {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = ::GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return std::wstring();
    // A name that fills the buffer may have been cut: ask again with twice the room.
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  const size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}
