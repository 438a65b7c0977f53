// Which values of the properties the drawing does not keep lose nothing.
#include "dxf_lost_properties.h"
#include "win32_text_calls.h"
#include "dxf_numbers.h"

namespace zvdb::dxf {

namespace {

bool isName(std::string_view value, const char* name) {
  const std::string_view text = trimmed(value);
  return CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, text.data(),
                        static_cast<int>(text.size()), name, -1) == CSTR_EQUAL;
}

bool isNumber(std::string_view value, double wanted) {
  double number = 0;
  return parseReal(value, number) && number == wanted;
}

}  // namespace

bool isByLayerLineType(std::string_view value) {
  return isName(value, "BYLAYER") || isName(value, "CONTINUOUS");
}
bool isContinuousLineType(std::string_view value) { return isName(value, "CONTINUOUS"); }
bool isZeroNumber(std::string_view value) { return isNumber(value, 0.0); }
// Line weights in hundredths of a millimetre; -1 by layer, -3 the default.
bool isByLayerWeight(std::string_view value) {
  return isNumber(value, -1.0) || isNumber(value, -3.0);
}
bool isDefaultWeight(std::string_view value) { return isNumber(value, -3.0); }
bool losesAlways(std::string_view) { return false; }

}  // namespace zvdb::dxf
