// Pack addresses name files in the host application's folder.
#include "pack_path.h"
#include <windows.h>
#include "zvfull_path.h"
#include "zvmodule_folder.h"

namespace {
// Turns a pack address into a file path: resolvePackPath returns a full path unchanged, and
// otherwise cuts out the part after the marker, has leavesItsFolder reject ".." segments and
// colons, and appends the rest to the module folder.
bool leavesItsFolder(const std::wstring& relative) {
  size_t start = 0;
  while (start <= relative.size()) {
    size_t end = relative.find_first_of(L"\\/", start);
    if (end == std::wstring::npos) end = relative.size();
    if (relative.compare(start, end - start, L"..") == 0) return true;
    start = end + 1;
  }
  return relative.find(L':') != std::wstring::npos;
}
}  // namespace

// On success only file is written, on failure only why. A null packPath is treated as empty and
// fails.
bool resolvePackPath(const wchar_t* packPath, std::wstring& file, std::wstring& why) {
  std::wstring address = packPath ? packPath : L"";
  if (zvIsFullPath(address.c_str())) {
    file = address;
    return true;
  }
  const std::wstring marker = L";component/";
  size_t at = address.find(marker);
  if (address.empty() || address[0] != L'/' || at == std::wstring::npos ||
      at + marker.size() >= address.size()) {
    why = L"\"" + address + L"\" is neither a pack address nor a full path";
    return false;
  }
  // In "/App;component/ui/a.xml" the marker starts at 4 and is 11 long, so the rest from 15 is
  // "ui/a.xml".
  std::wstring relative = address.substr(at + marker.size());
  if (leavesItsFolder(relative)) {
    why = L"\"" + address + L"\" points outside the application's folder";
    return false;
  }
  for (wchar_t& ch : relative)
    if (ch == L'/') ch = L'\\';
  file = zvModuleFolder(nullptr) + relative;
  return true;
}
