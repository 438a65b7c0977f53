// Module names to full paths in the application's folder, so that a file planted in the
// current folder or on the search path is never loaded.
#include "module_path.h"
#include <windows.h>
#include <vector>
#include "zvcore_host.h"

namespace zvcore {

namespace {

bool isAbsolute(const std::wstring& path) {
  const bool drive = path.size() >= 3 && path[1] == L':' && (path[2] == L'\\' || path[2] == L'/');
  const bool unc = path.size() >= 2 && (path[0] == L'\\' || path[0] == L'/') &&
                   (path[1] == L'\\' || path[1] == L'/');
  return drive || unc;
}

std::wstring fullPath(const std::wstring& path) {
  const DWORD needed = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (needed == 0) return path;
  std::vector<wchar_t> buffer(needed);
  const DWORD written = GetFullPathNameW(path.c_str(), needed, buffer.data(), nullptr);
  return written && written < needed ? std::wstring(buffer.data(), written) : path;
}

}  // namespace

std::wstring applicationFolder() {
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD length =
        GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (!zvcoreCheckWin32(length != 0, "GetModuleFileNameW", __FILE__, __LINE__)) return L".";
    if (length < buffer.size()) {
      std::wstring path(buffer.data(), length);
      return path.substr(0, path.find_last_of(L"\\/"));
    }
    buffer.resize(buffer.size() * 2);
  }
}

std::wstring resolveModulePath(const std::wstring& name) {
  return fullPath(isAbsolute(name) ? name : applicationFolder() + L"\\" + name);
}

}  // namespace zvcore

std::wstring zvcoreApplicationFolder() { return zvcore::applicationFolder(); }
