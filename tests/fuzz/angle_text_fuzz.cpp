// libFuzzer target: the angle reader on any text in every AUNITS, and every relative
// angle it accepts (or the input's first eight bytes as a double) written in every unit
// and precision and read back within one turn.
#include <cmath>

#include "angle_format.h"
#include "angle_parse.h"
#include "fuzz_input.h"
#include "round_trip_tolerance.h"

namespace {

constexpr double kTurn = 2 * 3.14159265358979323846;

// The most that a written magnitude reads as: below a turn in the degree units, which
// write a full turn like zero; in grads and radians a full turn as its text reads, which
// at four decimals of radians is 6.2832, a little more than 2π.
double oneTurnAsWritten(int aunits, int prec) {
  if (aunits != 2 && aunits != 3) return std::nextafter(kTurn, 0.0);
  return kTurn + units_round_trip::angleTolerance(aunits, prec);
}

void checkRoundTrip(double radians) {
  if (!std::isfinite(radians)) return;
  for (int aunits = 0; aunits <= 4; ++aunits) {
    for (int prec = 0; prec <= 8; ++prec) {
      const auto text = zvdb::units::formatRelativeAngle(radians, aunits, prec);
      fuzz_input::require(text.has_value(), "a finite angle is written", L"");
      fuzz_input::require(((*text)[0] == L'-') == (radians < 0.0), "the sign is written", *text);
      const auto read = zvdb::units::parseAngle(*text, aunits);
      fuzz_input::require(read.has_value() && !read->isBearing, "written text reads back", *text);
      fuzz_input::require(std::fabs(units_round_trip::angleDifference(read->radians, radians)) <=
                              units_round_trip::angleTolerance(aunits, prec),
                          "read back within the precision", *text);
      fuzz_input::require(std::fabs(read->radians) <= oneTurnAsWritten(aunits, prec),
                          "written text is within one turn", *text);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::wstring text = fuzz_input::textOf(data, size);
  for (int aunits = -1; aunits <= 5; ++aunits) {
    const auto angle = zvdb::units::parseAngle(text, aunits);
    if (!angle) continue;
    fuzz_input::require(std::isfinite(angle->radians), "an accepted angle is finite", text);
    if (!angle->isBearing) checkRoundTrip(angle->radians);
  }
  double number = 0.0;
  if (fuzz_input::numberOf(data, size, number)) checkRoundTrip(number);
  return 0;
}
