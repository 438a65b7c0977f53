// Entry point of the array engine module: registers and removes its commands.
#include <windows.h>

#include "array_command.h"
#include "array_edit_commands.h"
#include "zvcore_commands.h"
#include "zvcore_rx.h"
#include "zvrx_service.h"

namespace {

constexpr const wchar_t* kEngineGroup = L"ZVARRAY_ENGINE";

struct EngineCommand {
  const wchar_t* name;
  int flags;
  ZvRxFunctionPtr function;
};

// The engine's commands, registered and removed as one group.
const EngineCommand kCommands[] = {
    // Not ZV_CMD_USEPICKSET: callers pass their selection set as the first response, which
    // a held pickfirst set would leave unread for the next prompt.
    {L"-ARRAY", ZV_CMD_MODAL, zvengine::arrayCommand},
    {L"ARRAYEDIT", ZV_CMD_MODAL, zvengine::arrayEditCommand},
    {L"ARRAYCLOSE", ZV_CMD_MODAL, zvengine::arrayCloseCommand},
};

void registerCommands() {
  ZvEdCommandStack* stack = zvrxRegistryService<ZvEdCommandStack>(MORV_REGISTERED_COMMANDS);
  if (!stack) return;
  for (const EngineCommand& command : kCommands)
    stack->addCommand(kEngineGroup, command.name, command.name, command.flags, command.function);
}

void removeCommands() {
  if (ZvEdCommandStack* stack = zvrxRegistryService<ZvEdCommandStack>(MORV_REGISTERED_COMMANDS))
    stack->removeGroup(kEngineGroup);
}

}  // namespace

extern "C" __declspec(dllexport) int zvrxEntryPoint(int msg, void* appHandle) {
  switch (msg) {
    case ZVRX_MSG_LOAD:
      if (ZvRxDynamicLinker* linker = zvrxRegistryService<ZvRxDynamicLinker>(ZVRX_DYNAMIC_LINKER))
        linker->unlockModule(appHandle);
      registerCommands();
      break;
    case ZVRX_MSG_UNLOAD:
      removeCommands();
      break;
    default:
      break;
  }
  return 0;
}
