// Angles typed and shown on the command line, in the drawing's angular units through
// the database's angle reader and formatter.
#include "value_text.h"
#include "zvdb_units.h"

namespace zvcore {

bool parseAngleValue(const std::wstring& text, double& radians) {
  double absolute;
  return getang(text.c_str(), 0, &radians, &absolute, nullptr);
}

bool parseAngle(const std::wstring& text, double& radians) {
  return getang(text.c_str(), 0, nullptr, &radians, nullptr);
}

std::wstring angleValueText(double radians) {
  wchar_t buffer[64];
  qformat(3, buffer, 64, &radians, false, 36);
  return buffer;
}

}  // namespace zvcore
