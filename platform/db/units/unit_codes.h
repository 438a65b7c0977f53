// The codes of the linear and angular unit settings (LUNITS, LUPREC, AUNITS, AUPREC).
#pragma once

namespace zvdb::units {

enum LinearUnit {
  kCurrentLinearUnit = -1,  // in a call: the working drawing's LUNITS
  kScientific = 1,
  kDecimal = 2,
  kEngineering = 3,    // feet and decimal inches; one drawing unit is an inch
  kArchitectural = 4,  // feet and fractional inches
  kFractional = 5
};

enum AngularUnit {
  kDegrees = 0,
  kDegreesMinutesSeconds = 1,
  kGrads = 2,
  kRadians = 3,
  kSurveyors = 4
};

// In a call: the working drawing's precision.
constexpr int kCurrentPrecision = -1;
constexpr int kMinPrecision = 0;
constexpr int kMaxPrecision = 8;

inline bool isPrecision(int precision) {
  return precision >= kMinPrecision && precision <= kMaxPrecision;
}

inline bool isLinearUnit(int unit) { return unit >= kScientific && unit <= kFractional; }

inline bool isAngularUnit(int unit) { return unit >= kDegrees && unit <= kSurveyors; }

}  // namespace zvdb::units
