// The programming-interface version handshake the host runs when it loads the module.
#include <cstdint>

#include "zvcore_api_version.h"

namespace {
std::uint32_t runningValue = 0;  // 0 while the module is loaded
}

extern "C" __declspec(dllexport) int zvrxGetApiVersion(int value) {
  return zvApiVersionStep(runningValue, value);
}
