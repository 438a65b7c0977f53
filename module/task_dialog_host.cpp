// Shows the array engine's task dialogs from the host's task-dialog definitions.
#include "task_dialog_host.h"

#include "zvui_library.h"
#include "zvui_task_dialog.h"

namespace zvarray {

namespace {

// Carries one dialog request from the array engine to the screen: the parameters name the
// definition to load, and the dialog's result goes back through them. The returned int tells only
// whether a dialog was shown.
constexpr const wchar_t* kDefinitions = L"/ZvTaskDialogs;component/TaskDialogs.xaml";
constexpr int kShown = 0;
constexpr int kNoRequest = 3;
constexpr int kDefinitionNotLoaded = 72;

}  // namespace

int ZvApHostDialogZvArrayHost::showHostDialog(ZvApHostZvArrayDialogParams* params) {
  if (!params) return kNoRequest;
  const ZvString dictKey = params->getDictKey();
  const ZvString taskKey = params->getTaskKey();
  const ZvString taskValue = params->getTaskValue();
  // The pair holds bare pointers into the two strings above, so those must outlive the load.
  const KwHostTaskDialogKeyValue pair = {taskKey.kwszPtr(), taskValue.kwszPtr()};
  KwHostTaskDialog dialog;
  // With only one half given, neither is passed: the load gets null and a count of 0.
  const bool withPair = !taskKey.isEmpty() && !taskValue.isEmpty();
  if (!dialog.loadFromFile(kDefinitions, dictKey.kwszPtr(), withPair ? &pair : nullptr,
                           withPair ? 1 : 0))
    return kDefinitionNotLoaded;
  const int result = dialog.showDialog(KwUiGetSafeParentHwnd());
  // Both early returns leave the parameters' return code untouched.
  params->setReturnCode(static_cast<long long>(result));
  return kShown;
}

ZvApHostDialogZvArrayHost& taskDialogHost() {
  static ZvApHostDialogZvArrayHost host;  // made once, on first use, even under a race
  return host;
}

}  // namespace zvarray
