// The text check of the rows and columns edits.
#include "count_text.h"

#include <cstdlib>
#include <cwchar>
#include <cwctype>

namespace zvarray {

namespace {

// More significant digits than the largest count has: _wtoi would overflow on them, and a
// wrapped value could land in range.
constexpr std::size_t kMaxSignificantDigits = 5;

}  // namespace

bool isCountText(const wchar_t* text) {
  if (!text || !*text) return false;
  for (const wchar_t* c = text; *c; ++c)
    if (!std::iswdigit(*c)) return false;
  const wchar_t* significant = text;
  while (*significant == L'0') ++significant;
  if (std::wcslen(significant) > kMaxSignificantDigits) return false;
  const int value = _wtoi(text);
  return value >= kMinCount && value <= kMaxCount;
}

}  // namespace zvarray
