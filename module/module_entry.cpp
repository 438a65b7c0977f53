// The module's library entry (class-library extension set-up, resource library) and the
// host's entry point zvrxEntryPoint (registration at load, the reverse at unload).
#include <windows.h>

#include <string>

#include "afx_app.h"
#include "afx_module.h"
#include "afx_string.h"
#include "array_classic_command.h"
#include "array_edit_state_reactor.h"
#include "resource_ids.h"
#include "resource_library.h"
#include "task_dialog_host.h"
#include "zvarray_engine_host.h"
#include "zvcore_commands.h"
#include "zvcore_rx.h"
#include "zvrx_service.h"
#include "zvcore_variables.h"
#include "zvui_library.h"

namespace zvarray {

namespace {

constexpr const wchar_t* kEngineModule = L"ZvArray.crx";
constexpr const wchar_t* kCommandGroup = L"MORV_ARRAY";
constexpr const wchar_t* kGlobalName = L"ARRAYCLASSIC";
constexpr const wchar_t* kEditStateVariable = L"ARRAYEDITSTATE";

// Handed to the class library by reference at attach and again at detach, so it has to live as
// long as the module does.
AFX_EXTENSION_MODULE extensionModule;
// Kept apart: a missing resource library still leaves an initialised extension module to
// end at detach.
bool extensionInitialised = false;
bool resourceLibraryLoaded = false;
// Created by the first load that finds the variable and kept afterwards, so a later load adds this
// same reactor again.
ZvRxVarArrayRec* arrayEditStateReactor = nullptr;

// The text is built in code because the library that would hold it as a resource is the one that
// failed to load.
void reportMissingResourceLibrary() {
  CString text;
  text.Format(L"%s not found", kResourceLibraryName);
  AfxMessageBox(text, MB_OK, 0);
}

// A second call does nothing. If the class library refuses the set-up, the flag stays false and
// detachProcess has nothing to undo.
void attachProcess(HINSTANCE instance) {
  if (extensionInitialised) return;
  if (!AfxInitExtensionModule(extensionModule, instance)) return;
  extensionInitialised = true;
  // An empty path counts as a failed load and ends in the same message.
  const std::wstring path = moduleFolderPath(kResourceLibraryName);
  HINSTANCE library = path.empty() ? nullptr : AfxLoadLibrary(path.c_str());
  if (library) {
    setResourceLibrary(library);
    resourceLibraryLoaded = true;
    // Must come before the CDynLinkLibrary below, which copies this handle when it is constructed;
    // set later, the resource search would miss the library.
    extensionModule.hResource = library;
  } else {
    reportMissingResourceLibrary();
  }
  // Not a leak: the object links itself into the class library's list, and AfxTermExtensionModule
  // deletes it.
  new CDynLinkLibrary(extensionModule);
}

void detachProcess() {
  if (!extensionInitialised) return;
  if (resourceLibraryLoaded && resourceLibrary()) {
    AfxFreeLibrary(resourceLibrary());
    resourceLibraryLoaded = false;
    // Clearing the handle makes resourceLibrary() report none, the state that ArrayClassicCommand
    // and loadModule test for.
    setResourceLibrary(nullptr);
  }
  AfxTermExtensionModule(extensionModule);
  extensionInitialised = false;
}

// The local name is a string of the resource library, so the caller checks that the library is
// loaded first.
void registerArrayClassic() {
  ZvString localName;
  localName.loadString(ZvRxResourceInstance(ResourceLibraryHandle()), IDS_COMMAND_LOCAL_NAME);
  if (ZvEdCommandStack* stack = zvrxRegistryService<ZvEdCommandStack>(MORV_REGISTERED_COMMANDS))
    stack->addCommand(kCommandGroup, kGlobalName, localName.kwszPtr(), ZV_CMD_USEPICKSET,
                      ArrayClassicCommand, nullptr, -1, nullptr, nullptr);
}

void loadModule(void* appHandle) {
  if (ZvRxDynamicLinker* linker = zvrxRegistryService<ZvRxDynamicLinker>(ZVRX_DYNAMIC_LINKER))
    linker->unlockModule(appHandle);
  if (ZvRxDynamicLinker* linker = zvrxRegistryService<ZvRxDynamicLinker>(ZVRX_DYNAMIC_LINKER))
    linker->registerMultiDocumentModule(appHandle);
  InitZvUiDLL();
  // If the host lacks this variable, neither the reactor nor the command is registered.
  if (ZvRxVariable* editState = ZvRxVariablesDictionary::get()->getVariable(kEditStateVariable)) {
    if (!arrayEditStateReactor) arrayEditStateReactor = new ZvRxVarArrayRec;
    editState->addReactor(arrayEditStateReactor);
    // Without its resources the dialog cannot be made: no command is offered then.
    if (resourceLibrary()) registerArrayClassic();
  }
  // Set before the engine module loads and cleared only after unloadModule has unloaded it, so the
  // engine has a dialog host throughout.
  ZvApHostDialogZvArray::instance()->setHost(&taskDialogHost());
  zvrxLoadModule(kEngineModule, false, true);
  zvrxLoadModule(kEngineModule, false, false);
}

void unloadModule() {
  zvrxUnloadModule(kEngineModule, false);
  ZvApHostDialogZvArray::instance()->setHost(nullptr);
  // Removing by group takes ARRAYCLASSIC with it, since it was added under the same group name.
  if (ZvEdCommandStack* stack = zvrxRegistryService<ZvEdCommandStack>(MORV_REGISTERED_COMMANDS))
    stack->removeGroup(kCommandGroup);
  if (ZvRxVariable* editState = ZvRxVariablesDictionary::get()->getVariable(kEditStateVariable))
    editState->removeReactor(arrayEditStateReactor);
}

}  // namespace

}  // namespace zvarray

// The result is TRUE even when attachProcess fails, so a missing resource library costs the
// command but not the module load.
extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH)
    zvarray::attachProcess(instance);
  else if (reason == DLL_PROCESS_DETACH)
    zvarray::detachProcess();
  return TRUE;
}

extern "C" __declspec(dllexport) int zvrxEntryPoint(int msg, void* appHandle) {
  if (msg == ZVRX_MSG_LOAD)
    zvarray::loadModule(appHandle);
  else if (msg == ZVRX_MSG_UNLOAD)
    zvarray::unloadModule();
  return 0;
}
