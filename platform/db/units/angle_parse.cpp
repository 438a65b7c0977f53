// A small recursive reader of angle text, one function per form.
#include "angle_parse.h"

#include <cmath>
#include <numbers>

#include "text_scanner.h"
#include "unit_codes.h"

namespace zvdb::units {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
constexpr double kRadiansPerGrad = std::numbers::pi / 200.0;
// Serves for seconds per minute too, and as the bound that both parts must stay below.
constexpr double kMinutesPerDegree = 60.0;
constexpr double kRightAngleDegrees = 90.0;

// "'30" minutes or "15\"" seconds after the degrees: below 60, with their mark.
std::optional<double> readSexagesimalPart(TextScanner& scanner, std::wstring_view mark,
                                          bool& malformed) {
  const size_t start = scanner.position();
  const auto part = scanner.readNumber(false);
  // No number here means that the part was left out, which is allowed, so `malformed` stays false.
  if (!part) return std::nullopt;
  // A number without its mark, or of 60 and more, spoils the whole angle: "12d30" and "12d60'" are
  // both refused instead of being read as 12 degrees.
  if (!scanner.accept(mark) || *part >= kMinutesPerDegree) {
    scanner.rewind(start);
    malformed = true;
    return std::nullopt;
  }
  return part;
}

// After "12d": optional minutes, then (only after minutes) optional seconds.
std::optional<double> readMinutesAndSeconds(TextScanner& scanner, double degrees) {
  // Tells a missing part from a wrong one, as both come back empty.
  bool malformed = false;
  const auto minutes = readSexagesimalPart(scanner, L"'", malformed);
  if (malformed) return std::nullopt;
  if (!minutes) return degrees;
  // Seconds can't follow the degrees directly: in "12d15\"" the 15 is first tried as minutes,
  // lacks its ' and is malformed.
  const auto seconds = readSexagesimalPart(scanner, L"\"", malformed);
  if (malformed) return std::nullopt;
  // 12d30'15" gives 12 + (30 + 15 / 60) / 60 = 12.50417 degrees.
  return degrees + (*minutes + seconds.value_or(0.0) / kMinutesPerDegree) / kMinutesPerDegree;
}

// "45" or "12d30'15\"", in degrees.
std::optional<double> readDegrees(TextScanner& scanner) {
  const auto number = scanner.readNumber(false);
  if (!number) return std::nullopt;
  if (!scanner.acceptLetter(L'D')) return number;
  return readMinutesAndSeconds(scanner, *number);
}

double radiansPerUnit(int angularUnit) {
  switch (angularUnit) {
    case kGrads:
      return kRadiansPerGrad;
    case kRadians:
      return 1.0;
    // Degrees, d/m/s and surveyor's units all take a bare number as degrees; parseAngle has
    // already refused codes out of range.
    default:
      return kRadiansPerDegree;
  }
}

// A number with an optional d, g or r suffix, in radians.
std::optional<double> readRelativeMagnitude(TextScanner& scanner, int angularUnit) {
  const size_t start = scanner.position();
  const auto number = scanner.readNumber(false);
  if (!number) return std::nullopt;
  // A suffix overrides the current unit, so "50g" is 50 * π / 200 = 0.7854 radians even when the
  // unit is degrees.
  if (scanner.acceptLetter(L'G')) return *number * kRadiansPerGrad;
  if (scanner.acceptLetter(L'R')) return *number;
  if (scanner.acceptLetter(L'D')) {
    const auto degrees = readMinutesAndSeconds(scanner, *number);
    if (degrees) return *degrees * kRadiansPerDegree;
    scanner.rewind(start);
    return std::nullopt;
  }
  return *number * radiansPerUnit(angularUnit);
}

// A lone E or W, measured in degrees from east.
std::optional<double> readEastOrWest(TextScanner& scanner) {
  // East is a found value of 0.0, so callers test the optional, not the number. readBearingDegrees
  // also compares with this exact 0.0 to recognise east.
  if (scanner.acceptLetter(L'E')) return 0.0;
  if (scanner.acceptLetter(L'W')) return 180.0;
  return std::nullopt;
}

// "N45d30'E", "N", "E": the compass direction in degrees from east, counter-clockwise.
std::optional<double> readBearingDegrees(TextScanner& scanner) {
  // On failure the letters read so far stay consumed; readAngle does the rewinding.
  const bool north = scanner.acceptLetter(L'N');
  if (!north && !scanner.acceptLetter(L'S')) return readEastOrWest(scanner);
  const double meridian = north ? 90.0 : 270.0;
  if (scanner.atEndAfterBlanks()) return meridian;
  const auto offset = readDegrees(scanner);
  // Exactly 90 is allowed, so "N90E" is due east.
  if (!offset || *offset > kRightAngleDegrees) return std::nullopt;
  const auto side = readEastOrWest(scanner);
  if (!side) return std::nullopt;
  // Turning from N towards E, or from S towards W, is clockwise.
  const bool clockwise = north == (*side == 0.0);
  // "N45d30'E" is 90 - 45.5 = 44.5 and "S12.5W" is 270 - 12.5 = 257.5, while "S12.5E" turns the
  // other way to 282.5. "S90E" comes out as 360, not 0.
  return clockwise ? meridian - *offset : meridian + *offset;
}

std::optional<TypedAngle> readAngle(TextScanner& scanner, int angularUnit) {
  const size_t start = scanner.position();
  // Bearings are tried before any sign is read, which is why "-N45E" is no angle: after the sign
  // only a number will do.
  if (const auto bearing = readBearingDegrees(scanner))
    return TypedAngle{*bearing * kRadiansPerDegree, true};
  scanner.rewind(start);
  const bool negative = scanner.accept(L"-");
  if (!negative) scanner.accept(L"+");
  const auto magnitude = readRelativeMagnitude(scanner, angularUnit);
  if (!magnitude) return std::nullopt;
  return TypedAngle{negative ? -*magnitude : *magnitude, false};
}

}  // namespace

std::optional<TypedAngle> parseAngle(std::wstring_view text, int angularUnit) {
  if (!isAngularUnit(angularUnit)) return std::nullopt;
  TextScanner scanner(text);
  scanner.skipBlanks();
  const auto angle = readAngle(scanner, angularUnit);
  scanner.skipBlanks();
  // Text left over refuses the whole input, so "45x" is not read as 45.
  if (!angle || !scanner.atEnd() || !std::isfinite(angle->radians)) return std::nullopt;
  return angle;
}

// With ANGBASE π/2 and ANGDIR 1, a typed π/6 becomes π/2 - π/6 = π/3. The sum is not reduced to
// one turn. A bearing is already absolute and must not be passed through here.
double absoluteAngle(double typedRadians, double angbase, int angdir) {
  return angbase + (angdir != 0 ? -typedRadians : typedRadians);
}

// Undoes absoluteAngle for the same ANGBASE and ANGDIR: π/3 - π/2 = -π/6, negated for clockwise,
// is π/6 again.
double relativeAngle(double absoluteRadians, double angbase, int angdir) {
  const double counterClockwise = absoluteRadians - angbase;
  return angdir != 0 ? -counterClockwise : counterClockwise;
}

}  // namespace zvdb::units
