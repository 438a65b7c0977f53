// How far a value read back from its own text may lie from it: half the last step that
// the text shows. Shared by the Wine tests and the native fuzz targets.
#pragma once
#include <cmath>
#include <numbers>

namespace units_round_trip {

// Plus a few units in the last place for the sums that feet and inches make.
inline double distanceTolerance(double value, int unit, int prec) {
  double step = std::pow(10.0, -prec);
  if (unit == 1 && value != 0.0) step *= std::pow(10.0, std::floor(std::log10(std::fabs(value))));
  if (unit == 4 || unit == 5) step = std::ldexp(1.0, -prec);
  return step / 2 * (1 + 1e-9) + 8 * std::fabs(value) * 2.2e-16;
}

// Degrees of one step of the text at AUPREC `prec` in AUNITS `aunits`.
inline double angleStepDegrees(int aunits, int prec) {
  switch (aunits) {
    case 1:
    case 4:
      if (prec == 0) return 1.0;
      if (prec <= 2) return 1.0 / 60;
      return std::pow(10.0, -(prec > 4 ? prec - 4 : 0)) / 3600;
    case 2:
      return std::pow(10.0, -prec) * 0.9;
    case 3:
      return std::pow(10.0, -prec) * 180 / std::numbers::pi;
    default:
      return std::pow(10.0, -prec);
  }
}

// In radians, plus room for the conversions between units.
inline double angleTolerance(int aunits, int prec) {
  return angleStepDegrees(aunits, prec) * std::numbers::pi / 180 / 2 * (1 + 1e-9) + 1e-12;
}

// The angle between a relative angle read back and the one written, up to whole turns;
// the written one is reduced first so that a huge angle keeps its precision.
inline double angleDifference(double read, double written) {
  const double turn = 2 * std::numbers::pi;
  const double reduced = std::copysign(std::fmod(std::fabs(written), turn), written);
  return std::remainder(read - reduced, turn);
}

}  // namespace units_round_trip
