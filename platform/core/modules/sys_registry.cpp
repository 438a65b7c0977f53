// The system registry: the host's services by name.
#include <map>
#include <string>
#include "core_services.h"
#include "zvcore_commands.h"
#include "zvcore_rx.h"

// Maps service names to host objects in one shared dictionary. The first use fills it with the
// dynamic linker and the command stack; a reset drops whatever else was added and puts those two
// back.
ZVRX_DEFINE_MEMBERS(ZvRxDictionary, ZvRxObject)

namespace {

class SysRegistry : public ZvRxDictionary {
 public:
  ZvRxObject* at(const wchar_t* key) const override {
    if (!key) return nullptr;
    auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : found->second;
  }

  // A null object removes the entry.
  void atPut(const wchar_t* key, ZvRxObject* object) override {
    if (!key) return;
    if (object) {
      entries_[key] = object;
    } else {
      entries_.erase(key);
    }
  }

  void reset() {
    entries_.clear();
    atPut(ZVRX_DYNAMIC_LINKER, &zvcore::dynamicLinker());
    atPut(MORV_REGISTERED_COMMANDS, &zvcore::commandStack());
  }

 private:
  // Plain pointers: erasing an entry does not delete its object.
  std::map<std::wstring, ZvRxObject*> entries_;
};

SysRegistry& registry() {
  static SysRegistry instance;
  // The static initializer runs reset once, before any caller gets the registry.
  static bool filled = (instance.reset(), true);
  (void)filled;
  return instance;
}

}  // namespace

ZvRxDictionary* zvrxSysRegistry() { return &registry(); }

namespace zvcore {
void resetSysRegistry() { registry().reset(); }
}  // namespace zvcore
