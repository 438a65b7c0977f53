// Watches ARRAYEDITSTATE and shows or hides the host's array-editing toolbar with it.
#include "array_edit_state_reactor.h"

#include <windows.h>

namespace zvarray {

namespace {

typedef int (*ToolbarPlgCommFunction)(int, int, void*);

constexpr int kToolbarCommand = 2;
constexpr int kToolbarHidden = 3;
constexpr int kToolbarShown = 0;

// The host application exports it from its own executable, whichever process that is.
void switchToolbar(int state) {
  auto toolbar = reinterpret_cast<ToolbarPlgCommFunction>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(nullptr), "ToolbarPlgComm")));
  if (toolbar) toolbar(kToolbarCommand, state, nullptr);
}

}  // namespace

void ZvRxVarArrayRec::onValueChanging(const ZvRxVariable*, const ZvRxVariableChangingEventArgs*) {}

void ZvRxVarArrayRec::onValueChanged(const ZvRxVariable*,
                                     const ZvRxVariableChangedEventArgs* args) {
  const short state = args->newValue()->value.shortValue;
  if (state == 0)
    switchToolbar(kToolbarHidden);
  else if (state == 1)
    switchToolbar(kToolbarShown);
}

}  // namespace zvarray
