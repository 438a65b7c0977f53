// Numbers, distances, angles and points between text and values for the command line.
#include "value_text.h"
#include "zvcore_result.h"
#include "zvdb_units.h"
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cwchar>
#include <cwctype>
#include <vector>

namespace zvcore {

namespace {

// Turns typed text into numbers and points, and numbers back into text. The parsers trim first and
// return false for text they cannot use; parsePoint splits at commas and passes each part to
// parseDistance, so coordinates take the same forms as distances.
std::wstring trimmed(const std::wstring& text) {
  size_t first = 0, last = text.size();
  while (first < last && iswspace(text[first])) ++first;
  while (last > first && iswspace(text[last - 1])) --last;
  return text.substr(first, last - first);
}

// Empty parts are kept: "1,,2" gives three parts and an empty text gives one.
std::vector<std::wstring> splitCommas(const std::wstring& text) {
  std::vector<std::wstring> parts;
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(L',', start);
    parts.push_back(
        text.substr(start, comma == std::wstring::npos ? std::wstring::npos : comma - start));
    if (comma == std::wstring::npos) return parts;
    start = comma + 1;
  }
}

}  // namespace

bool parseReal(const std::wstring& text, double& value) {
  const std::wstring t = trimmed(text);
  if (t.empty()) return false;
  wchar_t* end = nullptr;
  const double parsed = wcstod(t.c_str(), &end);
  // The whole text must be used up, so "12abc" fails; "1e999" overflows to infinity and fails too.
  if (end != t.c_str() + t.size() || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

bool parseInteger(const std::wstring& text, long long& value) {
  const std::wstring t = trimmed(text);
  if (t.empty()) return false;
  wchar_t* end = nullptr;
  // wcstoll sets errno on overflow but does not clear it, so an old ERANGE would refuse a good
  // number.
  errno = 0;
  const long long parsed = wcstoll(t.c_str(), &end, 10);
  if (end != t.c_str() + t.size() || errno == ERANGE) return false;
  value = parsed;
  return true;
}

bool parseDistance(const std::wstring& text, double& value) {
  // Any of the linear forms is understood, whatever LUNITS shows.
  return zvdbDisToF(trimmed(text).c_str(), -1, &value) == ZV_NORMAL;
}

// "@" adds last: with last at 10,20,5, "@1,2" gives 11,22,5 and a lone "@" gives last itself.
// Without "@", a missing third coordinate is 0. On failure point keeps its values.
bool parsePoint(const std::wstring& text, const double last[3], double point[3]) {
  std::wstring t = trimmed(text);
  const bool relative = !t.empty() && t[0] == L'@';
  if (relative) t.erase(0, 1);
  double coordinates[3] = {0, 0, 0};
  if (!(relative && trimmed(t).empty())) {
    const std::vector<std::wstring> parts = splitCommas(t);
    if (parts.size() < 2 || parts.size() > 3) return false;
    for (size_t i = 0; i < parts.size(); ++i) {
      if (!parseDistance(parts[i], coordinates[i])) return false;
    }
  }
  for (int i = 0; i < 3; ++i) point[i] = coordinates[i] + (relative ? last[i] : 0.0);
  return true;
}

std::wstring realText(double value) {
  wchar_t buffer[64];
  // Sixteen digits show 0.1 as 0.1; seventeen would show 0.10000000000000001.
  swprintf(buffer, 64, L"%.16g", value);
  return buffer;
}

std::wstring pointText(const double point[3]) {
  return realText(point[0]) + L"," + realText(point[1]) + L"," + realText(point[2]);
}

}  // namespace zvcore
