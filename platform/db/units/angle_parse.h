// Reading a typed angle in the forms that the angular unit systems write.
#pragma once
#include <optional>
#include <string_view>

namespace zvdb::units {

struct TypedAngle {
  double radians;
  // A surveyor's bearing names a compass direction: east 0, north π/2, counter-clockwise,
  // whatever ANGBASE and ANGDIR say. Every other form is relative to them.
  bool isBearing;
};

// The angle that `text` means with AUNITS `angularUnit` (0 to 4), or nothing when it is
// not one. Blanks around the text are ignored; numbers carry no exponent; letters are
// read in either case. Forms:
//   number   "45", "-12.5"   in the current unit: degrees for 0, 1 and 4, grads for 2,
//                            radians for 3
//   degrees  "45d", "12d30'", "12d30'15\"", "12d30'15.5\""  minutes and seconds below 60
//   grads    "50g"        radians  "0.7854r"
//   bearing  "N45d30'E", "S12.5W", "N", "S", "E", "W": N or S, degrees from 0 to 90 in
//            the degree forms, then E or W; no sign. Read in every unit.
// A leading "-" or "+" applies to every form but a bearing.
std::optional<TypedAngle> parseAngle(std::wstring_view text, int angularUnit);

// The host's absolute angle of an angle typed relative to ANGBASE in the ANGDIR sense
// (ANGDIR non-zero: clockwise).
double absoluteAngle(double typedRadians, double angbase, int angdir);
// The reverse: the typed (relative) angle of an absolute one.
double relativeAngle(double absoluteRadians, double angbase, int angdir);

}  // namespace zvdb::units
