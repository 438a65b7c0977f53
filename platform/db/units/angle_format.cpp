// The angular unit forms of a relative angle, each reduced to one turn.
#include "angle_format.h"

#include <cmath>
#include <numbers>

#include "number_digits.h"
#include "unit_codes.h"

namespace zvdb::units {

namespace {

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
constexpr double kGradsPerRadian = 200.0 / std::numbers::pi;
constexpr double kFullTurnRadians = 2.0 * std::numbers::pi;
constexpr double kFullTurnDegrees = 360.0;
constexpr double kFullTurnGrads = 400.0;
constexpr long long kSecondsPerMinute = 60;
constexpr long long kMinutesPerDegree = 60;
// Up to this precision d/m/s shows whole degrees, minutes, seconds; beyond it decimals of
// seconds.
constexpr int kWholeDegreesPrecision = 0;
constexpr int kWholeMinutesPrecision = 2;
constexpr int kWholeSecondsPrecision = 4;

// `magnitude` below `fullTurn` with `decimals` and a mark. A text that reads as a full
// turn or more (359.9999 at no decimals is "360"; 6.28317 radians at 4 is "6.2832",
// above 2π) is zero. Radians at low precision are no full turn: "6r" is 6 radians.
std::wstring decimalTurnText(double magnitude, double fullTurn, int decimals, const wchar_t* mark) {
  std::wstring digits = fixedDigits(std::fmod(magnitude, fullTurn), decimals);
  if (valueOfDigits(digits) >= fullTurn) digits = fixedDigits(0.0, decimals);
  return digits + mark;
}

int secondsDecimals(int precision) {
  return precision > kWholeSecondsPrecision ? precision - kWholeSecondsPrecision : 0;
}

// The number of the smallest shown steps in one degree at `precision`.
long long stepsPerDegree(int precision) {
  if (precision <= kWholeDegreesPrecision) return 1;
  if (precision <= kWholeMinutesPrecision) return kMinutesPerDegree;
  long long steps = kMinutesPerDegree * kSecondsPerMinute;
  for (int decimal = 0; decimal < secondsDecimals(precision); ++decimal) steps *= 10;
  return steps;
}

// Rounds once, to the smallest step shown, and then splits the whole steps, so that 59.6"
// at whole seconds carries into the minutes instead of showing 60".
std::wstring degreesMinutesSecondsText(double magnitudeDegrees, int precision) {
  const long long perDegree = stepsPerDegree(precision);
  const long long fullTurn = static_cast<long long>(kFullTurnDegrees) * perDegree;
  long long steps = std::llround(std::fmod(magnitudeDegrees, kFullTurnDegrees) * perDegree);
  if (steps >= fullTurn) steps -= fullTurn;
  std::wstring text = std::to_wstring(steps / perDegree) + L"d";
  if (precision <= kWholeDegreesPrecision) return text;
  const long long perMinute = perDegree / kMinutesPerDegree;
  const long long minuteSteps = steps % perDegree;
  text += std::to_wstring(minuteSteps / perMinute) + L"'";
  if (precision <= kWholeMinutesPrecision) return text;
  const long long perSecond = perMinute / kSecondsPerMinute;
  const long long secondSteps = minuteSteps % perMinute;
  text += std::to_wstring(secondSteps / perSecond);
  const int decimals = secondsDecimals(precision);
  if (decimals > 0) text += L"." + paddedWholeDigits(secondSteps % perSecond, decimals);
  return text + L"\"";
}

std::wstring magnitudeText(double magnitude, int angularUnit, int precision) {
  // Reduced in radians first, so that no huge angle overflows in another unit.
  magnitude = std::fmod(magnitude, kFullTurnRadians);
  switch (angularUnit) {
    case kDegrees:
      return decimalTurnText(magnitude * kDegreesPerRadian, kFullTurnDegrees, precision, L"");
    case kGrads:
      return decimalTurnText(magnitude * kGradsPerRadian, kFullTurnGrads, precision, L"g");
    case kRadians:
      return decimalTurnText(magnitude, kFullTurnRadians, precision, L"r");
    default:
      return degreesMinutesSecondsText(magnitude * kDegreesPerRadian, precision);
  }
}

}  // namespace

std::optional<std::wstring> formatRelativeAngle(double radians, int angularUnit, int precision) {
  if (!isAngularUnit(angularUnit) || !isPrecision(precision) || !std::isfinite(radians))
    return std::nullopt;
  std::wstring text = magnitudeText(std::fabs(radians), angularUnit, precision);
  if (radians < 0.0) text.insert(0, 1, L'-');
  return text;
}

}  // namespace zvdb::units
