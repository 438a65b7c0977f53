// Whether a typed number of rows or columns is acceptable.
#pragma once

namespace zvarray {

constexpr int kMinCount = 1;
constexpr int kMaxCount = 32767;

// Digits only (no sign, space or separator), with a value from kMinCount to kMaxCount.
bool isCountText(const wchar_t* text);

}  // namespace zvarray
