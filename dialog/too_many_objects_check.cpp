// The guard before an array is built: asks the host whether it would make too many objects.
#include "too_many_objects_check.h"

#include <string>

#include "afx_string.h"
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
int checkTooManyObjects(const ArraySettings& settings) {
  const int count = settings.arrayType == kPolarArray
                        ? settings.itemCount
                        : static_cast<int>(settings.rows) * static_cast<int>(settings.columns);
  int first = 0;
  int second = 0;
  bool flag = false;
  if (!isTooManyArrayObjects(count, first, second, flag)) return 0;
  showWarning(settings.frameWindow, formatTooManyWarning(first, second));
  return 1;
}

}  // namespace zvarray
