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

// How a text that reads as a full turn is written: in degrees as zero, since callers put
// "36" in front of that zero; in grads and radians in full, since nothing follows there.
enum class FullTurnText { kAsZero, kInFull };

// Half the last step that `decimals` show.
double halfStep(int decimals) { return 0.5 * std::pow(10.0, -decimals); }

// The full turn's text instead of the zero text of `reduced`, the remainder of an angle of
// at least one turn, when it is as true to the angle: 2π (or 2π and a rounding error) is
// "6.2832r", not "0.0000r". At low precision the full turn's text may lie too far from
// the angle: 2π + 0.3 at no decimals stays "0r", as "6r" would be 0.58 off.
bool fullTurnTextFits(double reduced, double fullTurn, const std::wstring& fullTurnDigits,
                      int decimals) {
  return std::fabs(fullTurn + reduced - valueOfDigits(fullTurnDigits)) <= halfStep(decimals);
}

// `reduced` (already below one turn, or a rounding error above) with `decimals` and a mark.
// A text that reads as a full turn or more (359.9999 at no decimals is "360"; 6.28317
// radians at 4 is "6.2832", above 2π) is zero or stays, by `fullTurnText`. In full, an
// angle of whole turns reads as one full turn. Radians at low precision are no full turn:
// "6r" is 6 radians.
std::wstring decimalTurnText(double reduced, bool atLeastOneTurn, double fullTurn, int decimals,
                             const wchar_t* mark, FullTurnText fullTurnText) {
  std::wstring digits = fixedDigits(reduced, decimals);
  if (fullTurnText == FullTurnText::kAsZero) {
    if (valueOfDigits(digits) >= fullTurn) digits = fixedDigits(0.0, decimals);
  } else if (atLeastOneTurn && !showsNonZero(digits)) {
    std::wstring fullTurnDigits = fixedDigits(fullTurn, decimals);
    if (fullTurnTextFits(reduced, fullTurn, fullTurnDigits, decimals)) digits = fullTurnDigits;
  }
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
  const bool atLeastOneTurn = magnitude >= kFullTurnRadians;
  const double reduced = std::fmod(magnitude, kFullTurnRadians);
  switch (angularUnit) {
    case kDegrees:
      return decimalTurnText(reduced * kDegreesPerRadian, atLeastOneTurn, kFullTurnDegrees,
                             precision, L"", FullTurnText::kAsZero);
    case kGrads:
      return decimalTurnText(reduced * kGradsPerRadian, atLeastOneTurn, kFullTurnGrads, precision,
                             L"g", FullTurnText::kInFull);
    case kRadians:
      return decimalTurnText(reduced, atLeastOneTurn, kFullTurnRadians, precision, L"r",
                             FullTurnText::kInFull);
    default:
      return degreesMinutesSecondsText(reduced * kDegreesPerRadian, precision);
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
