// Access to the module's resource library ZvArrayRes.dll.
#include "resource_library.h"

#include "afx_module.h"
#include "zvcore_string.h"
#include "zvmodule_folder.h"

namespace zvarray {

namespace {

HINSTANCE loadedAtAttach = nullptr;
HINSTANCE dataOnlyHandle = nullptr;

HMODULE thisModule() {
  HMODULE module = nullptr;
  GetModuleHandleExW(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      reinterpret_cast<LPCWSTR>(&thisModule), &module);
  return module;
}

}  // namespace

std::wstring moduleFolderPath(const wchar_t* fileName) {
  const std::wstring folder = zvModuleFolder(thisModule());
  return folder.empty() ? std::wstring() : folder + fileName;
}

HINSTANCE resourceLibrary() { return loadedAtAttach; }

void setResourceLibrary(HINSTANCE library) { loadedAtAttach = library; }

// Taken by full path from the module's own folder, never through the search path. The
// image-resource data-file load keeps strings, templates and bitmaps reachable without
// running or resolving anything in the library.
HINSTANCE ResourceLibraryHandle() {
  if (!dataOnlyHandle) {
    const std::wstring path = moduleFolderPath(kResourceLibraryName);
    if (!path.empty())
      dataOnlyHandle = LoadLibraryExW(path.c_str(), nullptr,
                                      LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  }
  return dataOnlyHandle;
}

std::wstring loadModuleString(UINT id) {
  ZvString text;
  text.loadString(ZvRxResourceInstance(ResourceLibraryHandle()), id);
  return text.kwszPtr();
}

void showWarning(HWND owner, const std::wstring& text) {
  MessageBoxW(owner, text.c_str(), nullptr, MB_ICONWARNING);
}

ModuleResourceScope::ModuleResourceScope() : saved_(AfxGetResourceHandle()) {
  AfxSetResourceHandle(loadedAtAttach);
}

ModuleResourceScope::~ModuleResourceScope() { AfxSetResourceHandle(saved_); }

}  // namespace zvarray
