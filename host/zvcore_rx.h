// The host's run-time class system, its system registry and the dynamic linker that
// loads and unloads modules.
#pragma once
#include "zvexport.h"

class ZvRxObject;

// One run-time class: a name and a parent, so that a caller can check what an object
// from the registry really is before using it.
class ZV_CORE_API ZvRxClass {
 public:
  ZvRxClass(const wchar_t* name, const ZvRxClass* parent);
  ZvRxClass(const ZvRxClass&) = delete;
  ZvRxClass& operator=(const ZvRxClass&) = delete;

  const wchar_t* name() const { return name_; }
  const ZvRxClass* myParent() const { return parent_; }
  // True for this class itself and for every class below it.
  bool isDerivedFrom(const ZvRxClass* other) const;

 private:
  const wchar_t* name_;
  const ZvRxClass* parent_;
};

// Declares desc() and isA() in a class of the run-time class system...
#define ZVRX_DECLARE_MEMBERS(Class) \
 public:                            \
  static ZvRxClass* desc();         \
  ZvRxClass* isA() const override

// ...and defines them, naming the parent class.
#define ZVRX_DEFINE_MEMBERS(Class, Parent)            \
  ZvRxClass* Class::desc() {                          \
    static ZvRxClass cls(L## #Class, Parent::desc()); \
    return &cls;                                      \
  }                                                   \
  ZvRxClass* Class::isA() const { return Class::desc(); }

// The root of the class system.
class ZV_CORE_API ZvRxObject {
 public:
  virtual ~ZvRxObject();
  static ZvRxClass* desc();
  virtual ZvRxClass* isA() const;
  bool isKindOf(const ZvRxClass* cls) const { return isA()->isDerivedFrom(cls); }
};

// The system registry: services by name.
class ZV_CORE_API ZvRxDictionary : public ZvRxObject {
  ZVRX_DECLARE_MEMBERS(ZvRxDictionary);

  // The object registered under the name (exact spelling), or null.
  virtual ZvRxObject* at(const wchar_t* key) const = 0;
  // Registers or replaces; the registry does not own the object. Null removes the key.
  virtual void atPut(const wchar_t* key, ZvRxObject* object) = 0;
};

ZV_CORE_API ZvRxDictionary* zvrxSysRegistry();

// Registry key of the dynamic linker.
#define ZVRX_DYNAMIC_LINKER L"DynamicLinker"

// The dynamic linker, registered under ZVRX_DYNAMIC_LINKER. A module receives its
// application handle in zvrxEntryPoint and passes it back here.
class ZV_CORE_API ZvRxDynamicLinker : public ZvRxObject {
  ZVRX_DECLARE_MEMBERS(ZvRxDynamicLinker);

  // Allows zvrxUnloadModule to unload the module; until then it stays loaded.
  virtual bool unlockModule(void* appHandle) = 0;
  virtual bool lockModule(void* appHandle) = 0;
  // Marks the module as usable with several open documents.
  virtual bool registerMultiDocumentModule(void* appHandle) = 0;
};

// Messages of a module's exported entry point
//   extern "C" __declspec(dllexport) int zvrxEntryPoint(int msg, void* appHandle);
enum { ZVRX_MSG_LOAD = 1, ZVRX_MSG_UNLOAD = 2 };

// Loads a module. A name without a folder is taken from the application's folder
// (never from the default search path). The module's zvrxGetApiVersion, if exported,
// must pass the check of zvcore_api_version.h; then its entry point gets
// ZVRX_MSG_LOAD. Loading a loaded module only counts the load. printErrors: report a
// module that cannot be found on the command line; asCmd: announce a successful load.
// True when the module is loaded.
ZV_CORE_API bool zvrxLoadModule(const wchar_t* name, bool printErrors, bool asCmd);

// Unloads a module that has unlocked itself: its entry point gets ZVRX_MSG_UNLOAD and
// the library is freed, whatever its load count. True when it was unloaded.
ZV_CORE_API bool zvrxUnloadModule(const wchar_t* name, bool printErrors);

// How often the module has been loaded (0: not loaded).
ZV_CORE_API int zvrxModuleLoadCount(const wchar_t* name);
