// Digits of numbers through std::to_chars, which is exact and ignores the locale.
#include "number_digits.h"

#include <algorithm>
#include <charconv>

namespace zvdb::units {

namespace {

// A double has at most 309 whole digits; add the point, 8 decimals and room to spare.
constexpr int kDigitsCapacity = 400;

std::wstring digitsOf(double magnitude, std::chars_format format, int decimals) {
  char digits[kDigitsCapacity];
  const auto result = std::to_chars(digits, digits + kDigitsCapacity, magnitude, format, decimals);
  std::wstring text(digits, result.ptr);
  std::replace(text.begin(), text.end(), L'e', L'E');
  return text;
}

}  // namespace

std::wstring fixedDigits(double magnitude, int decimals) {
  return digitsOf(magnitude, std::chars_format::fixed, decimals);
}

std::wstring scientificDigits(double magnitude, int decimals) {
  return digitsOf(magnitude, std::chars_format::scientific, decimals);
}

std::wstring paddedWholeDigits(long long value, int width) {
  std::wstring text = std::to_wstring(value);
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), L'0');
  return text;
}

double valueOfDigits(const std::wstring& digits) {
  const std::string narrow(digits.begin(), digits.end());
  double value = 0.0;
  std::from_chars(narrow.data(), narrow.data() + narrow.size(), value);
  return value;
}

bool showsNonZero(const std::wstring& digits) {
  return std::any_of(digits.begin(), digits.end(),
                     [](wchar_t c) { return c >= L'1' && c <= L'9'; });
}

}  // namespace zvdb::units
