// Which header values a DXF file can carry.
#include "dxf_header_variables.h"
#include <cmath>

namespace zvdb::dxf {

const char* unsavableVariable(const DrawingHeader& header) {
  for (const PointVariable& v : kPointVariables) {
    // Infinities and NaN are refused because parseReal would not read them back.
    if (!std::isfinite((header.*v.field)[0]) || !std::isfinite((header.*v.field)[1])) return v.name;
  }
  for (const ShortVariable& v : kShortVariables) {
    // The limits are inclusive: $LUNITS passes with 1 and 5 but not with 0 or 6.
    if (header.*v.field < v.min || header.*v.field > v.max) return v.name;
  }
  for (const AngleVariable& v : kAngleVariables) {
    if (!std::isfinite(header.*v.field)) return v.name;
  }
  return nullptr;
}

}  // namespace zvdb::dxf
