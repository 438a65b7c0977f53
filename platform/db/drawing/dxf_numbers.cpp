// Number text of DXF files, with exact round trips for reals and for degree angles.
#include "dxf_numbers.h"
#include <bit>
#include <charconv>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstdint>

namespace zvdb::dxf {

namespace {

// pi / 180 in extended precision: converting in long double lets every double angle be
// written as some degree text that converts back to it exactly.
constexpr long double kRadiansPerDegree = 3.14159265358979323846264338327950288L / 180.0L;

// from_chars refuses a leading '+', which other DXF writers may put there.
std::string_view withoutPlusSign(std::string_view text) {
  text = trimmed(text);
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
  return text;
}

template <class T>
bool parseWhole(std::string_view text, T& value) {
  text = withoutPlusSign(text);
  if (text.empty()) return false;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// Number text that from_chars takes whole but whose value a double cannot hold.
bool isNumberBeyondRange(std::string_view text) {
  text = withoutPlusSign(text);
  double value = 0.0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && error == std::errc::result_out_of_range &&
         end == text.data() + text.size();
}

bool sameBits(double a, double b) {
  return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

}  // namespace

std::string_view trimmed(std::string_view text) {
  size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

std::string formatReal(double value) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

bool parseReal(std::string_view text, double& value) {
  double parsed = 0.0;
  if (!parseWhole(text, parsed) || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

std::string formatDegrees(double radians) {
  long double degrees = static_cast<long double>(radians) / kRadiansPerDegree;
  // Start with all digits before the point, so that 90 is "90" and not "9e+01".
  int integerDigits =
      std::fabs(degrees) >= 1.0L ? static_cast<int>(std::log10(std::fabs(degrees))) + 1 : 1;
  char buffer[64];
  std::string text;
  // The shortest precision that converts back; 21 digits always resolve a long double.
  for (int precision = std::min(integerDigits, 21); precision <= 21; ++precision) {
    auto result = std::to_chars(buffer, buffer + sizeof buffer, degrees, std::chars_format::general,
                                precision);
    text.assign(buffer, result.ptr);
    double back = 0.0;
    if (parseDegrees(text, back) && sameBits(back, radians)) break;
  }
  return text;
}

bool parseDegrees(std::string_view text, double& radians) {
  double approximate = 0.0;
  const bool inRange = parseWhole(text, approximate);
  // The largest angles in radians have more degrees than a double holds; their text is
  // read too, as long as the angle in radians is finite.
  if (!inRange && !isNumberBeyondRange(text)) return false;
  // from_chars reads long double only to double precision here; strtold reads it whole.
  std::string digits(withoutPlusSign(text));
  char* end = nullptr;
  long double degrees = std::strtold(digits.c_str(), &end);
  if (end != digits.c_str() + digits.size()) {
    // A locale with another decimal point stops strtold early: keep the double.
    if (!inRange) return false;
    degrees = approximate;
  }
  // Text beyond the range by its smallness stays refused, as in parseReal.
  if (!inRange && std::fabs(degrees) <= DBL_MAX) return false;
  const double converted = static_cast<double>(degrees * kRadiansPerDegree);
  if (!std::isfinite(converted)) return false;
  radians = converted;
  return true;
}

bool parseInteger(std::string_view text, long& value) { return parseWhole(text, value); }

}  // namespace zvdb::dxf
