// Writing a relative angle as display text in one of the angular unit systems.
#pragma once
#include <optional>
#include <string>

namespace zvdb::units {

// The text of the relative angle `radians` in AUNITS `angularUnit` (0 to 4) at AUPREC
// `precision` (0 to 8), or nothing for a unit or precision out of range or an angle that
// is not finite. The text is a "-" when the angle is negative, then its magnitude
// reduced to one turn. In degrees and d/m/s a magnitude whose text would read as a full
// turn is written as zero, so 2π gives "0" and -2π "-0"; in grads and radians a full turn
// is written in full, so 2π gives "400g" at precision 0 and "6.2832r" at 4, and so does
// any whole number of turns. Forms, for 45.5° at the precisions:
//   0 degrees   "45.5000" at 4             `precision` decimals, no mark
//   1 d/m/s     "45d" at 0, "45d30'" at 1 and 2, "45d30'0\"" at 3 and 4,
//               "45d30'0.0\"" at 5, with `precision` - 4 decimals of seconds up to 8
//   2 grads     "50.5556g" at 4            `precision` decimals
//   3 radians   "0.7941r" at 4             `precision` decimals
//   4 surveyor's: a relative angle has no compass direction, so as 1
// Decimals round half to even on the exact value; minutes and seconds half away from 0.
std::optional<std::wstring> formatRelativeAngle(double radians, int angularUnit, int precision);

}  // namespace zvdb::units
