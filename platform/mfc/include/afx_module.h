// Extension modules, their place in the resource search chain, the library loader and the
// process's one current resource handle.
#pragma once
#include "afx_object.h"
#include <windows.h>

// One per extension module, filled by AfxInitExtensionModule.
struct AFX_EXTENSION_MODULE {
  BOOL bInitialized = FALSE;
  HMODULE hModule = nullptr;    // the module's own instance
  HMODULE hResource = nullptr;  // where its resources come from (its own instance by default)
};

ZV_MFC_API BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& module, HMODULE instance);
// Ends the module: its library records leave the search chain and are deleted.
ZV_MFC_API void AfxTermExtensionModule(AFX_EXTENSION_MODULE& module, BOOL all = FALSE);

// Joins a module's resources to the search chain for as long as the record lives. Records
// made with new are deleted by AfxTermExtensionModule of their module.
class ZV_MFC_API CDynLinkLibrary : public CObject {
  DECLARE_DYNAMIC(CDynLinkLibrary)
 public:
  explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& module);
  CDynLinkLibrary(HINSTANCE module, HINSTANCE resource);
  ~CDynLinkLibrary() override;

  HINSTANCE m_hModule;
  HINSTANCE m_hResource;
};

// The current resource handle: where dialog templates, strings and bitmaps are looked up
// first. One value per process; the application's instance until somebody sets another.
ZV_MFC_API HINSTANCE AfxGetResourceHandle();
ZV_MFC_API void AfxSetResourceHandle(HINSTANCE resource);
ZV_MFC_API HINSTANCE AfxGetInstanceHandle();
// The module that holds resource name of type: the current resource handle first, then
// the chain of library records (newest first), then the application; null if none has it.
ZV_MFC_API HINSTANCE AfxFindResourceHandle(const wchar_t* name, const wchar_t* type);
// The same search for the module whose string table holds string id.
ZV_MFC_API HINSTANCE AfxFindStringResourceHandle(UINT id);

// Loads a library by full path. A name without a full path (bare or relative) is taken
// from the folder of the module that calls this function, never from the search path.
ZV_MFC_API HINSTANCE AfxLoadLibrary(const wchar_t* name);
ZV_MFC_API HINSTANCE AfxLoadLibraryEx(const wchar_t* name, DWORD flags);
ZV_MFC_API BOOL AfxFreeLibrary(HINSTANCE library);
// The full path AfxLoadLibrary would load name from, as seen from the module at address.
ZV_MFC_API BOOL AfxResolveLibraryPath(const wchar_t* name, const void* callerAddress, wchar_t* out,
                                      DWORD size);

// Switches the current resource handle for one scope and puts the previous one back on
// every way out.
class CResourceScope {
 public:
  explicit CResourceScope(HINSTANCE resource) : m_saved(AfxGetResourceHandle()) {
    AfxSetResourceHandle(resource);
  }
  ~CResourceScope() { AfxSetResourceHandle(m_saved); }
  CResourceScope(const CResourceScope&) = delete;
  CResourceScope& operator=(const CResourceScope&) = delete;

 private:
  HINSTANCE m_saved;
};
