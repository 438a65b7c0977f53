// Writing a distance as display text in one of the linear unit systems.
#pragma once
#include <optional>
#include <string>

namespace zvdb::units {

// The text of `value` in `unit` (1 to 5) at `precision` (0 to 8), or nothing for a unit
// or precision out of range or a value that is not finite. Forms, for 15.5 at 4:
//   1 scientific     "1.5500E+01"   mantissa with `precision` decimals, exponent of two digits or
//   more 2 decimal        "15.5000"      `precision` decimals 3 engineering    "1'-3.5000\""  feet,
//   then inches with `precision` decimals 4 architectural  "1'-3 1/2\""   feet, whole inches, then
//   a reduced fraction whose
//                                   denominator is at most 2^precision, left out when 0
//   5 fractional     "15 1/2"       whole units and a reduced fraction as above; "1/2"
//                                   when there are no whole units
// Feet are always written ("0'-3\""). Decimals round half to even on the exact value,
// fractions round half away from zero. A negative value gets a leading "-" unless its
// text reads as zero.
std::optional<std::wstring> formatDistance(double value, int unit, int precision);

}  // namespace zvdb::units
