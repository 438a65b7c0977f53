// Exact, locale-free digits of a non-negative number, as the unit formatters write them.
#pragma once
#include <string>

namespace zvdb::units {

// "15.5000" for (15.5, 4); rounds the exact binary value, half to even.
std::wstring fixedDigits(double magnitude, int decimals);
// "1.5000E+01" for (15.5, 4); the exponent has at least two digits.
std::wstring scientificDigits(double magnitude, int decimals);
// "007" for (7, 3): a whole number with leading zeros.
std::wstring paddedWholeDigits(long long value, int width);
// The value that digits written here read as.
double valueOfDigits(const std::wstring& digits);
// Whether the text shows a value other than zero (a digit other than 0).
bool showsNonZero(const std::wstring& digits);

}  // namespace zvdb::units
