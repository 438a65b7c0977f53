// The core's service objects behind the system registry, and the helpers that tie them
// to the modules they came from.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

class ZvRxDynamicLinker;
class ZvEdCommandStack;

namespace zvcore {

ZvRxDynamicLinker& dynamicLinker();
ZvEdCommandStack& commandStack();

// Puts the registry back to the services above and nothing else.
void resetSysRegistry();

// True when the address lies in the image of the module.
bool addressInModule(const void* address, HMODULE module);

// Leftovers of a module that is being freed: removed, and their names returned.
std::vector<std::wstring> removeCommandsOfModule(HMODULE module);
int removeReactorsOfModule(HMODULE module);

// The group of the host's own commands.
extern const wchar_t kHostCommandGroup[];

// The host's own commands, registered once and again at each reset.
void registerHostCommands();
// Removes every command group but the host's own.
void removeModuleCommandGroups();

// Unloads every module, locked or not.
void unloadAllModules();

// Back to the start, for the host's reset.
void resetHostWindow();
void resetToolbarState();

}  // namespace zvcore
