// The dynamic linker: loads modules from the application's folder, checks their version
// handshake, calls their entry points, and frees only those that unlocked themselves.
#include <windows.h>
#include <memory>
#include <string>
#include <vector>
#include "api_handshake.h"
#include "command_line.h"
#include "core_services.h"
#include "module_path.h"
#include "names.h"
#include "zvcore_host.h"
#include "zvcore_rx.h"

// Keeps the list of loaded modules and takes each through its life. A load resolves the name to a
// path, maps the library, runs the handshake, finds the entry point, records the module and sends
// it ZVRX_MSG_LOAD. An unload sends ZVRX_MSG_UNLOAD, removes leftover commands and reactors, and
// then frees the library. The free functions at the end all work on the one linker instance, and
// modules reach it through dynamicLinker() to lock or unlock themselves.
ZVRX_DEFINE_MEMBERS(ZvRxDynamicLinker, ZvRxObject)

namespace {

using EntryPoint = int (*)(int message, void* appHandle);

// One record per mapped library. handle is also the appHandle given to the entry point, and
// setFlag finds the record again by it.
struct LoadedModule {
  std::wstring path;
  std::wstring shownName;  // the file name, for messages
  HMODULE handle = nullptr;
  EntryPoint entry = nullptr;
  int loadCount = 1;
  bool unlocked = false;
  bool multiDocument = false;
  // Set while the module handles its unload message, so that a nested unload leaves it alone.
  bool unloading = false;
};

std::wstring fileNameOf(const std::wstring& path) {
  // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is
  // returned.
  return path.substr(path.find_last_of(L"\\/") + 1);
}

void report(const std::wstring& text) { zvcoreReportProblem(text.c_str()); }

class DynamicLinker : public ZvRxDynamicLinker {
 public:
  bool unlockModule(void* appHandle) override {
    return setFlag(appHandle, &LoadedModule::unlocked, true);
  }
  bool lockModule(void* appHandle) override {
    return setFlag(appHandle, &LoadedModule::unlocked, false);
  }
  bool registerMultiDocumentModule(void* appHandle) override {
    return setFlag(appHandle, &LoadedModule::multiDocument, true);
  }

  bool load(const std::wstring& name, bool printErrors, bool announce) {
    const std::wstring path = zvcore::resolveModulePath(name);
    // A module already present is only counted: its entry point is not called again and nothing is
    // announced.
    if (LoadedModule* loaded = byPath(path)) {
      ++loaded->loadCount;
      return true;
    }
    auto module = std::make_unique<LoadedModule>();
    module->path = path;
    module->shownName = fileNameOf(path);
    if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
      if (printErrors) report(L"Cannot find the module " + path + L".");
      return false;
    }
    // The module's own folder serves its dependencies, not the search path.
    module->handle = LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!module->handle) {
      if (printErrors) zvcoreCheckWin32(false, "LoadLibraryExW", __FILE__, __LINE__);
      return false;
    }
    // The entry point has not run and the module is not yet in modules_, so freeing the library is
    // enough here. A failed handshake is reported even when printErrors is false.
    if (!handshakeAccepted(*module) || !findEntryPoint(*module, printErrors)) {
      FreeLibrary(module->handle);
      return false;
    }
    // Registered before its entry point runs, so that it can unlock itself there.
    LoadedModule& record = *module;
    // The move hands over the pointer, not the record, so the reference stays good even if the
    // entry point loads further modules and the vector grows.
    modules_.push_back(std::move(module));
    const int status = record.entry(ZVRX_MSG_LOAD, record.handle);
    // Any status but 0 is a refusal. The module is released without an unload message, though
    // commands it registered before refusing are still removed.
    if (status != 0) {
      report(record.shownName + L" refused to load (status " + std::to_wstring(status) + L").");
      release(record);
      return false;
    }
    if (announce) zvcore::CommandLine::instance().message(record.shownName + L" loaded.");
    return true;
  }

  // Needs the module to be unlocked. One call unloads it however high loadCount has risen.
  bool unload(const std::wstring& name, bool printErrors) {
    LoadedModule* module = byPath(zvcore::resolveModulePath(name));
    if (!module) {
      if (printErrors) report(L"The module " + name + L" is not loaded.");
      return false;
    }
    if (!module->unlocked) {
      if (printErrors) report(module->shownName + L" is locked and stays loaded.");
      return false;
    }
    return unloadModule(*module);
  }

  int loadCount(const std::wstring& name) {
    const LoadedModule* module = byPath(zvcore::resolveModulePath(name));
    return module ? module->loadCount : 0;
  }

  // Does not look at the unlocked flag, so locked modules go too, in the order they were loaded.
  void unloadAll() {
    // Unloading one module may unload others; take them one at a time.
    while (LoadedModule* module = firstIdle()) unloadModule(*module);
  }

 private:
  bool unloadModule(LoadedModule& module) {
    // The entry point may ask for its own unload while handling the message below; without this
    // test the record would be released twice.
    if (module.unloading) return false;
    module.unloading = true;
    module.entry(ZVRX_MSG_UNLOAD, module.handle);
    // The record is destroyed in here, so module must not be used afterwards.
    release(module);
    return true;
  }

  // Drops what the module left registered (its code is about to go), then frees it.
  void release(LoadedModule& module) {
    // This has to come before FreeLibrary, since a command left behind would point into unmapped
    // code.
    for (const std::wstring& command : zvcore::removeCommandsOfModule(module.handle)) {
      report(module.shownName + L" left the command " + zvcore::upperName(command) +
             L" registered; it was removed.");
    }
    if (const int reactors = zvcore::removeReactorsOfModule(module.handle)) {
      report(module.shownName + L" left " + std::to_wstring(reactors) +
             L" variable reactor(s) registered; they were removed.");
    }
    // Copied out because erasing the list entry destroys the record that module refers to.
    const HMODULE handle = module.handle;
    for (auto it = modules_.begin(); it != modules_.end(); ++it) {
      if (it->get() == &module) {
        modules_.erase(it);
        break;
      }
    }
    FreeLibrary(handle);
  }

  bool handshakeAccepted(const LoadedModule& module) {
    const auto getApiVersion = reinterpret_cast<zvcore::GetApiVersionFunction>(
        reinterpret_cast<void*>(GetProcAddress(module.handle, "zvrxGetApiVersion")));
    // A module that does not export zvrxGetApiVersion is accepted without questions; one that
    // exports it must answer them all correctly.
    if (!getApiVersion || zvcore::apiVersionAccepted(getApiVersion)) return true;
    report(module.shownName +
           L" failed the programming-interface version check and was not loaded.");
    return false;
  }

  bool findEntryPoint(LoadedModule& module, bool printErrors) {
    module.entry = reinterpret_cast<EntryPoint>(
        reinterpret_cast<void*>(GetProcAddress(module.handle, "zvrxEntryPoint")));
    if (!module.entry && printErrors)
      report(module.shownName + L" has no zvrxEntryPoint and is no module.");
    return module.entry != nullptr;
  }

  // The member pointer lets the three public calls share one search. An appHandle that matches no
  // loaded module gives false.
  bool setFlag(void* appHandle, bool LoadedModule::*flag, bool value) {
    for (auto& module : modules_) {
      if (module->handle == appHandle) {
        (*module).*flag = value;
        return true;
      }
    }
    return false;
  }

  // Expects a path from resolveModulePath, so that a bare file name and its full path find the
  // same record.
  LoadedModule* byPath(const std::wstring& path) {
    for (auto& module : modules_) {
      if (zvcore::sameName(module->path, path)) return module.get();
    }
    return nullptr;
  }

  LoadedModule* firstIdle() {
    for (auto& module : modules_) {
      // Skipping modules in mid-unload lets the loop in unloadAll end: unloadModule would refuse
      // such a module and it would be found again forever.
      if (!module->unloading) return module.get();
    }
    return nullptr;
  }

  std::vector<std::unique_ptr<LoadedModule>> modules_;
};

DynamicLinker& linker() {
  static DynamicLinker instance;
  return instance;
}

}  // namespace

namespace zvcore {
ZvRxDynamicLinker& dynamicLinker() { return linker(); }
void unloadAllModules() { linker().unloadAll(); }
}  // namespace zvcore

bool zvrxLoadModule(const wchar_t* name, bool printErrors, bool asCmd) {
  // An empty name would resolve to the application's folder itself, so it is turned away here.
  if (!name || !*name) return false;
  return linker().load(name, printErrors, asCmd);
}

bool zvrxUnloadModule(const wchar_t* name, bool printErrors) {
  return name && *name && linker().unload(name, printErrors);
}

int zvrxModuleLoadCount(const wchar_t* name) { return name ? linker().loadCount(name) : 0; }
