// Module names to full paths in the application's folder, so that a file planted in the
// current folder or on the search path is never loaded.
#include "module_path.h"
#include <windows.h>
#include <vector>
#include "zvcore_host.h"
#include "zvfull_path.h"
#include "zvmodule_folder.h"

namespace zvcore {

namespace {

std::wstring fullPath(const std::wstring& path) {
  const DWORD needed = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (needed == 0) return path;
  std::vector<wchar_t> buffer(needed);
  const DWORD written = GetFullPathNameW(path.c_str(), needed, buffer.data(), nullptr);
  return written && written < needed ? std::wstring(buffer.data(), written) : path;
}

}  // namespace

std::wstring applicationFolder() {
  const std::wstring folder = zvModuleFolder(nullptr);
  if (!zvcoreCheckWin32(!folder.empty(), "GetModuleFileNameW", __FILE__, __LINE__)) return L".";
  return folder.substr(0, folder.size() - 1);  // without its final backslash
}

std::wstring resolveModulePath(const std::wstring& name) {
  return fullPath(zvIsFullPath(name.c_str()) ? name : applicationFolder() + L"\\" + name);
}

}  // namespace zvcore

std::wstring zvcoreApplicationFolder() { return zvcore::applicationFolder(); }
