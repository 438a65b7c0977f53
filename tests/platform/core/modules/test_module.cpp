// A small module for the dynamic linker's tests. Built in variants: one that behaves,
// one that never unlocks itself, one that answers the version handshake wrongly, and
// one that leaves its command and reactor behind when it is unloaded. Its command shows
// the array-editing toolbar of the host application.
#include <windows.h>
#include "zvcore_api_version.h"
#include "zvcore_commands.h"
#include "zvcore_host.h"
#include "zvcore_rx.h"
#include "zvcore_variables.h"

namespace {

int loadMessages = 0;
int unloadMessages = 0;
#ifndef ZVTEST_BAD_VERSION
std::uint32_t runningValue = 0;
#endif

class EchoReactor : public ZvRxVariableReactor {};
EchoReactor reactor;

// Shows the array-editing toolbar through the main executable's ToolbarPlgComm, as the
// array module does, so that a host application's handling can be seen.
void testCommand() {
  using ToolbarCall = int (*)(int, int, void*);
  auto toolbar = reinterpret_cast<ToolbarCall>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(nullptr), "ToolbarPlgComm")));
  if (toolbar) toolbar(ZV_TOOLBAR_SHOW_OR_HIDE, ZV_TOOLBAR_SHOWN, nullptr);
}

template <class Service>
Service* service(const wchar_t* key) {
  ZvRxObject* object = zvrxSysRegistry()->at(key);
  return object && object->isKindOf(Service::desc()) ? static_cast<Service*>(object) : nullptr;
}

}  // namespace

extern "C" __declspec(dllexport) int zvrxEntryPoint(int message, void* appHandle) {
  ZvEdCommandStack* stack = service<ZvEdCommandStack>(MORV_REGISTERED_COMMANDS);
  ZvRxVariable* cmdecho = ZvRxVariablesDictionary::get()->getVariable(L"CMDECHO");
  if (message == ZVRX_MSG_LOAD) {
    ++loadMessages;
#ifdef ZVTEST_LOCKED
    (void)appHandle;
#else
    service<ZvRxDynamicLinker>(ZVRX_DYNAMIC_LINKER)->unlockModule(appHandle);
#endif
    stack->addCommand(L"ZVTEST_GROUP", L"ZVTESTCMD", L"ZVTESTLOCAL", ZV_CMD_USEPICKSET,
                      testCommand);
    cmdecho->addReactor(&reactor);
  } else if (message == ZVRX_MSG_UNLOAD) {
    ++unloadMessages;
#ifndef ZVTEST_LEAKY
    stack->removeGroup(L"ZVTEST_GROUP");
    cmdecho->removeReactor(&reactor);
#endif
  }
  return 0;
}

extern "C" __declspec(dllexport) int zvrxGetApiVersion(int value) {
#ifdef ZVTEST_BAD_VERSION
  // Answers the version every time, as a module that does not know the mixing would.
  (void)value;
  return ZV_API_VERSION;
#else
  return zvApiVersionStep(runningValue, value);
#endif
}

extern "C" __declspec(dllexport) int zvtestLoadMessages() { return loadMessages; }
extern "C" __declspec(dllexport) int zvtestUnloadMessages() { return unloadMessages; }
