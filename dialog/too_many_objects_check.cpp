// The guard before an array is built: asks the host whether it would make too many objects.
#include <string>

#include "afx_string.h"

#include "array_settings.h"
#include "resource_ids.h"
#include "resource_library.h"
#include "zvarray_engine_host.h"

namespace zvarray {

namespace {

std::wstring formatTooManyWarning(int first, int second) {
  CString text;
  text.Format(loadModuleString(IDS_TOO_MANY).c_str(), first, second);
  return static_cast<const wchar_t*>(text);
}

}  // namespace

// Only the item count is asked about; what the host counts beyond it is its own business.
int ArraySettings::checkTooManyObjects() {
  const int count =
      arrayType == kPolarArray ? itemCount : static_cast<int>(rows) * static_cast<int>(columns);
  int first = 0;
  int second = 0;
  bool flag = false;
  if (!isTooManyArrayObjects(count, first, second, flag)) return 0;
  showWarning(frameWindow, formatTooManyWarning(first, second));
  return 1;
}

}  // namespace zvarray
