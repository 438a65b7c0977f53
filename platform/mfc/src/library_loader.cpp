// The class library's library loader: full paths only, a short name taken from the
// calling module's own folder, never from the system's search path.
#include "afx_module.h"
#include "afx_problem.h"
#include "afx_string.h"
#include "zvfull_path.h"
#include "zvmodule_folder.h"
#include <string>

namespace {
std::wstring folderOfModuleAt(const void* address) {
  HMODULE module = nullptr;
  if (!::GetModuleHandleExW(
          GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
          (LPCWSTR)address, &module))
    module = ::GetModuleHandleW(nullptr);
  return zvModuleFolder(module);
}

HINSTANCE loadResolved(const wchar_t* name, const void* caller, DWORD flags) {
  wchar_t path[MAX_PATH * 4];
  if (!AfxResolveLibraryPath(name, caller, path, MAX_PATH * 4)) return nullptr;
  // The library's own folder comes first for its dependencies.
  HINSTANCE library = ::LoadLibraryExW(path, nullptr, flags | LOAD_WITH_ALTERED_SEARCH_PATH);
  if (!library) {
    CString text;
    text.Format(L"Class library: %s could not be loaded (error %lu).", path, ::GetLastError());
    AfxReportProblem(text);
  }
  return library;
}
}  // namespace

BOOL AfxResolveLibraryPath(const wchar_t* name, const void* callerAddress, wchar_t* out,
                           DWORD size) {
  if (!name || !*name) {
    AfxReportProblem(L"Class library: a library load without a file name was refused.");
    return FALSE;
  }
  std::wstring path =
      zvIsFullPath(name) ? std::wstring(name) : folderOfModuleAt(callerAddress) + name;
  if (path.size() + 1 > size) {
    AfxReportProblem(L"Class library: a library path is too long.");
    return FALSE;
  }
  wcscpy(out, path.c_str());
  return TRUE;
}

// Not inlined, so that the return address is the caller's.
__attribute__((noinline)) HINSTANCE AfxLoadLibrary(const wchar_t* name) {
  return loadResolved(name, __builtin_return_address(0), 0);
}

__attribute__((noinline)) HINSTANCE AfxLoadLibraryEx(const wchar_t* name, DWORD flags) {
  // Flags that would send the search elsewhere are not ours to pass on.
  flags &= ~(DWORD)(LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS |
                    LOAD_LIBRARY_SEARCH_USER_DIRS | LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR |
                    LOAD_LIBRARY_SEARCH_SYSTEM32);
  return loadResolved(name, __builtin_return_address(0), flags);
}

BOOL AfxFreeLibrary(HINSTANCE library) { return library ? ::FreeLibrary(library) : FALSE; }
