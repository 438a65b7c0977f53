// A service of the system registry, accepted only when its class is the one asked for.
#pragma once
#include "zvcore_rx.h"

template <class Service>
Service* zvrxRegistryService(const wchar_t* key) {
  ZvRxObject* object = zvrxSysRegistry()->at(key);
  return object && object->isKindOf(Service::desc()) ? static_cast<Service*>(object) : nullptr;
}
