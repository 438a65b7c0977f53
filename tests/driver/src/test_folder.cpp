// The test executable's folder, from the lookup every binary of the product shares.
#include "zvtest/test_folder.h"

#include "zvmodule_folder.h"
#include "zvtest/driver_error.h"

namespace zvtest {

std::wstring applicationFolder() {
  const std::wstring folder = zvModuleFolder(nullptr);
  if (folder.empty()) failWin32("GetModuleFileNameW", __FILE__, __LINE__);
  return folder;
}

}  // namespace zvtest
