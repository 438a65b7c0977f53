// What the host keeps for its array engine: the task-dialog singleton, the engine's
// requests, and the object limit MAXARRAY.
#include "zvarray_engine_host.h"

#include "zvcore_variables.h"

ZvApHostDialogParams::~ZvApHostDialogParams() = default;

void ZvApHostDialogParams::setReturnCode(long long code) {
  returnCode_ = code;
  hasReturnCode_ = true;
}

ZvApHostZvArrayDialogParams::ZvApHostZvArrayDialogParams(const wchar_t* dictKey,
                                                         const wchar_t* taskKey,
                                                         const wchar_t* taskValue)
    : dictKey_(dictKey), taskKey_(taskKey), taskValue_(taskValue) {}

ZvApHostDialog::~ZvApHostDialog() = default;

ZvApHostDialogZvArray* ZvApHostDialogZvArray::instance() {
  static ZvApHostDialogZvArray service;
  return &service;
}

bool isTooManyArrayObjects(int count, int& first, int& second, bool& flag) {
  const int limit = ShareZVSysVar::getMAXARRAY();
  flag = count > limit;
  if (!flag) return false;
  first = count;
  second = limit;
  return true;
}
