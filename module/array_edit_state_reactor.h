// Watches ARRAYEDITSTATE and shows or hides the host's array-editing toolbar with it.
#pragma once
#include "zvcore_variables.h"

namespace zvarray {

class ZvRxVarArrayRec : public ZvRxVariableReactor {
 public:
  void onValueChanging(const ZvRxVariable* variable,
                       const ZvRxVariableChangingEventArgs* args) override;
  void onValueChanged(const ZvRxVariable* variable,
                      const ZvRxVariableChangedEventArgs* args) override;
};

}  // namespace zvarray
