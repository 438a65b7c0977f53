// The application's ToolbarPlgComm, which modules find in the main executable: it
// forwards to the core's record, and the status bar follows the state from there.
#include "zvcore_host.h"

extern "C" __declspec(dllexport) int ToolbarPlgComm(int command, int state, void* data) {
  return zvcoreRecordToolbarCall(command, state, data);
}
