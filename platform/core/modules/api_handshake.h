// The host's side of the programming-interface version handshake.
#pragma once

namespace zvcore {

using GetApiVersionFunction = int (*)(int);

// Asks the module's zvrxGetApiVersion as zvcore_api_version.h describes; true when
// every answer is the one the shared mixing gives.
bool apiVersionAccepted(GetApiVersionFunction getApiVersion);

}  // namespace zvcore
