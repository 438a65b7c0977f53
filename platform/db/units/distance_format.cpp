// The five linear unit forms of a distance.
#include "distance_format.h"

#include <cmath>

#include "number_digits.h"
#include "unit_codes.h"

namespace zvdb::units {

namespace {

constexpr double kInchesPerFoot = 12.0;

struct FeetAndInches {
  double feet;    // a whole number
  double inches;  // in [0, 12)
};

FeetAndInches splitFeet(double magnitude) {
  const double inches = std::fmod(magnitude, kInchesPerFoot);
  return {(magnitude - inches) / kInchesPerFoot, inches};
}

// A whole number of units and a fraction n/d, d a power of two at most 2^precision.
struct MixedNumber {
  double whole;
  long long numerator;
  long long denominator;
};

// Rounds a part below `wholeLimit` to the nearest 1/2^precision; multiplying by a power of
// two is exact, so this is the one rounding. A part that rounds up to the limit is carried.
MixedNumber roundToFraction(double part, int precision, double wholeLimit, double& carry) {
  const long long denominator = 1LL << precision;
  long long ticks = std::llround(part * static_cast<double>(denominator));
  if (ticks >= static_cast<long long>(wholeLimit) * denominator) {
    ticks = 0;
    carry += 1.0;
  }
  long long numerator = ticks % denominator;
  long long reduced = denominator;
  while (numerator != 0 && numerator % 2 == 0) {
    numerator /= 2;
    reduced /= 2;
  }
  return {static_cast<double>(ticks / denominator), numerator, reduced};
}

std::wstring fractionText(const MixedNumber& number) {
  return std::to_wstring(number.numerator) + L"/" + std::to_wstring(number.denominator);
}

std::wstring engineering(double magnitude, int precision) {
  FeetAndInches split = splitFeet(magnitude);
  std::wstring inches = fixedDigits(split.inches, precision);
  // Inches below 12 can round up to exactly "12.00": that is one more foot.
  if (inches == fixedDigits(kInchesPerFoot, precision)) {
    split.feet += 1.0;
    inches = fixedDigits(0.0, precision);
  }
  return fixedDigits(split.feet, 0) + L"'-" + inches + L"\"";
}

std::wstring architectural(double magnitude, int precision) {
  FeetAndInches split = splitFeet(magnitude);
  const MixedNumber inches = roundToFraction(split.inches, precision, kInchesPerFoot, split.feet);
  std::wstring text = fixedDigits(split.feet, 0) + L"'-" + fixedDigits(inches.whole, 0);
  if (inches.numerator != 0) text += L" " + fractionText(inches);
  return text + L"\"";
}

std::wstring fractional(double magnitude, int precision) {
  double whole = std::floor(magnitude);
  const MixedNumber rest = roundToFraction(magnitude - whole, precision, 1.0, whole);
  if (rest.numerator == 0) return fixedDigits(whole, 0);
  if (whole == 0.0) return fractionText(rest);
  return fixedDigits(whole, 0) + L" " + fractionText(rest);
}

std::wstring magnitudeText(double magnitude, int unit, int precision) {
  switch (unit) {
    case kScientific:
      return scientificDigits(magnitude, precision);
    case kDecimal:
      return fixedDigits(magnitude, precision);
    case kEngineering:
      return engineering(magnitude, precision);
    case kArchitectural:
      return architectural(magnitude, precision);
    default:
      return fractional(magnitude, precision);
  }
}

}  // namespace

std::optional<std::wstring> formatDistance(double value, int unit, int precision) {
  if (!isLinearUnit(unit) || !isPrecision(precision) || !std::isfinite(value)) return std::nullopt;
  std::wstring text = magnitudeText(std::fabs(value), unit, precision);
  if (value < 0.0 && showsNonZero(text)) text.insert(0, 1, L'-');
  return text;
}

}  // namespace zvdb::units
