// The array-editing toolbar state that ToolbarPlgComm sets, with every call recorded.
#include "core_services.h"
#include "zvcore_host.h"
#include "zvcore_result.h"

namespace {

// The toolbar ships hidden; the array engine shows it while an array is edited.
int state = ZV_TOOLBAR_HIDDEN;
std::vector<ZvToolbarCall> calls;
ZvToolbarListener listener = nullptr;

}  // namespace

int zvcoreRecordToolbarCall(int command, int newState, void* data) {
  calls.push_back(ZvToolbarCall{command, newState, data});
  if (command != ZV_TOOLBAR_SHOW_OR_HIDE ||
      (newState != ZV_TOOLBAR_SHOWN && newState != ZV_TOOLBAR_HIDDEN))
    return 0;
  state = newState;
  if (listener) listener(state);
  return 1;
}

int zvcoreToolbarState() { return state; }
std::vector<ZvToolbarCall> zvcoreToolbarCalls() { return calls; }
void zvcoreSetToolbarListener(ZvToolbarListener newListener) { listener = newListener; }

namespace zvcore {
void resetToolbarState() {
  state = ZV_TOOLBAR_HIDDEN;
  calls.clear();
}
}  // namespace zvcore
