// The run-time class system: class descriptions and the root object.
#include "zvcore_rx.h"

// Links class descriptions through parent pointers up to the root, whose parent is null.
ZvRxClass::ZvRxClass(const wchar_t* name, const ZvRxClass* parent) : name_(name), parent_(parent) {}

// A class counts as derived from itself; a null other gives false.
bool ZvRxClass::isDerivedFrom(const ZvRxClass* other) const {
  for (const ZvRxClass* cls = this; cls; cls = cls->parent_) {
    if (cls == other) return true;
  }
  return false;
}

ZvRxObject::~ZvRxObject() = default;

ZvRxClass* ZvRxObject::desc() {
  static ZvRxClass cls(L"ZvRxObject", nullptr);
  return &cls;
}

ZvRxClass* ZvRxObject::isA() const { return ZvRxObject::desc(); }
