// Reading the values typed at the engine's prompts.
#include "typed_values.h"
#include <cerrno>
#include <cwchar>
#include <cwctype>
#include <vector>
#include "zvcore_result.h"
#include "zvdb_units.h"

namespace zvengine {

namespace {

// Converts typed text into distances, points, angles and counts, giving nullopt when the text
// cannot be read. Points are split at commas and each part goes through typedDistance, so
// coordinates take the same forms as distances.
constexpr int kAnyLinearForm = -1;

// Empty parts are kept: "1,,2" gives three parts with an empty middle one, and text without a
// comma gives one.
std::vector<std::wstring> commaSeparated(const std::wstring& text) {
  std::vector<std::wstring> parts;
  size_t start = 0;
  for (size_t comma; (comma = text.find(L',', start)) != std::wstring::npos; start = comma + 1) {
    parts.push_back(text.substr(start, comma - start));
  }
  parts.push_back(text.substr(start));
  return parts;
}

}  // namespace

std::optional<double> typedDistance(const std::wstring& text) {
  double value = 0.0;
  if (zvdbDisToF(text.c_str(), kAnyLinearForm, &value) != ZV_NORMAL) return std::nullopt;
  return value;
}

std::optional<ZvGePoint3d> typedPoint(const std::wstring& text) {
  const std::vector<std::wstring> parts = commaSeparated(text);
  if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
  // With only x and y typed, z stays 0.
  double coordinates[3] = {0.0, 0.0, 0.0};
  for (size_t axis = 0; axis < parts.size(); ++axis) {
    const std::optional<double> value = typedDistance(parts[axis]);
    if (!value) return std::nullopt;
    coordinates[axis] = *value;
  }
  return ZvGePoint3d{coordinates[0], coordinates[1], coordinates[2]};
}

std::optional<double> typedAngle(const std::wstring& text) {
  double typed = 0.0, absolute = 0.0;
  if (!getang(text.c_str(), 0, &typed, &absolute, nullptr)) return std::nullopt;
  return typed;
}

std::optional<long long> typedCount(const std::wstring& text) {
  const wchar_t* begin = text.c_str();
  while (iswspace(*begin)) ++begin;
  if (*begin == L'\0') return std::nullopt;
  wchar_t* end = nullptr;
  // wcstoll sets errno on overflow but does not clear it on success, so an old ERANGE would refuse
  // a good number.
  errno = 0;
  const long long value = wcstoll(begin, &end, 10);
  while (iswspace(*end)) ++end;
  // Parsing stops at the first character that is no digit, so "3.5" leaves ".5" and is refused,
  // not cut to 3.
  if (*end != L'\0' || errno == ERANGE) return std::nullopt;
  return value;
}

}  // namespace zvengine
