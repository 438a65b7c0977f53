// Extension modules, library records in the resource search chain, and the process's one
// current resource handle.
#include "afx_module.h"
#include "afx_problem.h"
#include <algorithm>
#include <vector>

IMPLEMENT_DYNAMIC(CDynLinkLibrary, CObject)

namespace {
HINSTANCE currentResourceHandle = nullptr;

// Newest first: a module loaded later is searched before the ones loaded before it.
std::vector<CDynLinkLibrary*>& libraryChain() {
  static std::vector<CDynLinkLibrary*> chain;
  return chain;
}
}  // namespace

HINSTANCE AfxGetInstanceHandle() { return ::GetModuleHandleW(nullptr); }

HINSTANCE AfxGetResourceHandle() {
  return currentResourceHandle ? currentResourceHandle : AfxGetInstanceHandle();
}

void AfxSetResourceHandle(HINSTANCE resource) { currentResourceHandle = resource; }

namespace {
// The current handle, then the library records newest first, then the application.
template <class Holds>
HINSTANCE firstModuleThat(Holds holds) {
  HINSTANCE current = AfxGetResourceHandle();
  if (holds(current)) return current;
  for (CDynLinkLibrary* library : libraryChain())
    if (library->m_hResource && holds(library->m_hResource)) return library->m_hResource;
  HINSTANCE application = AfxGetInstanceHandle();
  return holds(application) ? application : nullptr;
}
}  // namespace

HINSTANCE AfxFindResourceHandle(const wchar_t* name, const wchar_t* type) {
  return firstModuleThat(
      [&](HINSTANCE module) { return ::FindResourceW(module, name, type) != nullptr; });
}

HINSTANCE AfxFindStringResourceHandle(UINT id) {
  // Strings share blocks of 16, so a module may hold the block but not this string.
  return firstModuleThat([&](HINSTANCE module) {
    const wchar_t* text = nullptr;
    return ::LoadStringW(module, id, (LPWSTR)&text, 0) > 0;
  });
}

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& module, HMODULE instance) {
  if (!instance) {
    AfxReportProblem(
        L"Class library: an extension module was initialised without its instance handle.");
    return FALSE;
  }
  if (module.bInitialized) return TRUE;
  module.hModule = instance;
  module.hResource = instance;
  module.bInitialized = TRUE;
  return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& module, BOOL all) {
  if (!module.bInitialized) return;
  std::vector<CDynLinkLibrary*> ending;
  for (CDynLinkLibrary* library : libraryChain())
    if (all || library->m_hModule == module.hModule) ending.push_back(library);
  for (CDynLinkLibrary* library : ending) delete library;
  module.bInitialized = FALSE;
}

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& module)
    : CDynLinkLibrary(module.hModule, module.hResource) {}

CDynLinkLibrary::CDynLinkLibrary(HINSTANCE module, HINSTANCE resource)
    : m_hModule(module), m_hResource(resource) {
  auto& chain = libraryChain();
  chain.insert(chain.begin(), this);
}

CDynLinkLibrary::~CDynLinkLibrary() {
  auto& chain = libraryChain();
  chain.erase(std::remove(chain.begin(), chain.end(), this), chain.end());
}
