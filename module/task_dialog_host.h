// Shows the array engine's task dialogs from the host's task-dialog definitions.
#pragma once
#include "zvarray_engine_host.h"

namespace zvarray {

class ZvApHostDialogZvArrayHost : public IZvApHostDialog {
 public:
  int showHostDialog(ZvApHostZvArrayDialogParams* params) override;
};

// The one host object, made on first use.
ZvApHostDialogZvArrayHost& taskDialogHost();

}  // namespace zvarray
