// The counts the pages accept, and whether a typed number of rows or columns is acceptable.
#pragma once

namespace zvarray {

// Rows and columns lie from kMinCount, polar items from kMinItems; all of them at most
// kMaxCount, the most the host's -ARRAY takes.
constexpr int kMinCount = 1;
constexpr int kMinItems = 2;
constexpr int kMaxCount = 32767;

// Digits only (no sign, space or separator), with a value from kMinCount to kMaxCount.
bool isCountText(const wchar_t* text);

}  // namespace zvarray
