// Watches ARRAYEDITSTATE and shows or hides the host's array-editing toolbar with it.
#include "array_edit_state_reactor.h"

#include <windows.h>

#include "zvcore_host.h"

namespace zvarray {

namespace {

typedef int (*ToolbarPlgCommFunction)(int, int, void*);

// The host application exports it from its own executable, whichever process that is.
void switchToolbar(int state) {
  auto toolbar = reinterpret_cast<ToolbarPlgCommFunction>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(nullptr), "ToolbarPlgComm")));
  if (toolbar) toolbar(ZV_TOOLBAR_SHOW_OR_HIDE, state, nullptr);
}

}  // namespace

void ZvRxVarArrayRec::onValueChanging(const ZvRxVariable*, const ZvRxVariableChangingEventArgs*) {}

void ZvRxVarArrayRec::onValueChanged(const ZvRxVariable*,
                                     const ZvRxVariableChangedEventArgs* args) {
  const short state = args->newValue()->value.shortValue;
  if (state == 0)
    switchToolbar(ZV_TOOLBAR_HIDDEN);
  else if (state == 1)
    switchToolbar(ZV_TOOLBAR_SHOWN);
}

}  // namespace zvarray
