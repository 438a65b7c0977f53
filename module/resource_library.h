// Access to the module's resource library ZvArrayRes.dll: the handle loaded at process
// attach for the class library's resource search, the data-only handle for strings
// loaded outside a dialog, and the scope that makes the library the current resources.
#pragma once
#include <windows.h>

#include <string>

namespace zvarray {

constexpr const wchar_t* kResourceLibraryName = L"ZvArrayRes.dll";

// The full path of a file in this module's own folder.
std::wstring moduleFolderPath(const wchar_t* fileName);

// Loaded at process attach; null when the library was not found.
HINSTANCE resourceLibrary();
void setResourceLibrary(HINSTANCE library);

// ZvArrayRes.dll opened as a data-only library, loaded on first use and cached; a failed
// load leaves the cache empty so that the next call tries again.
HINSTANCE ResourceLibraryHandle();

// A string of the resource library, empty when it cannot be loaded.
std::wstring loadModuleString(UINT id);

// A warning box over the given window, with the system's caption.
void showWarning(HWND owner, const std::wstring& text);

// Makes the resource library the class library's current resource handle for one scope.
class ModuleResourceScope {
 public:
  ModuleResourceScope();
  ~ModuleResourceScope();
  ModuleResourceScope(const ModuleResourceScope&) = delete;
  ModuleResourceScope& operator=(const ModuleResourceScope&) = delete;

 private:
  HINSTANCE saved_;
};

}  // namespace zvarray
