// The texts of the numbers that the module passes to host commands.
#include "number_text.h"

#include <charconv>
#include <system_error>

namespace zvarray {

namespace {

// The longest fixed text of a double: sign, 309 integer digits, the point, 16 decimals.
constexpr int kLongestFixedText = 1 + 309 + 1 + 16;

// to_chars is locale-independent and exact, as "%0.16f" is in the "C" locale.
std::wstring fixedText(double value) {
  char digits[kLongestFixedText + 8];
  const std::to_chars_result r =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 16);
  return std::wstring(digits, r.ec == std::errc() ? r.ptr : digits);
}

}  // namespace

std::wstring distanceText(double value) { return fixedText(value); }

std::wstring pointText(double x, double y) { return fixedText(x) + L"," + fixedText(y); }

std::wstring radiansText(double angle) { return fixedText(angle) + L"r"; }

std::wstring integerText(int value) { return std::to_wstring(value); }

}  // namespace zvarray
