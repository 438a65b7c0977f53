// Which module an address belongs to, to find what a module leaves behind when freed.
#include "core_services.h"

namespace zvcore {

bool addressInModule(const void* address, HMODULE module) {
  HMODULE owner = nullptr;
  const DWORD flags =
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
  return address && GetModuleHandleExW(flags, static_cast<LPCWSTR>(address), &owner) &&
         owner == module;
}

}  // namespace zvcore
