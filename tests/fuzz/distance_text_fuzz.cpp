// libFuzzer target: the distance reader on any text, and every distance it accepts (or
// the input's first eight bytes as a double) written in every unit and precision and
// read back.
#include <cfloat>
#include <cmath>

#include "distance_format.h"
#include "distance_parse.h"
#include "fuzz_input.h"
#include "round_trip_tolerance.h"

namespace {

// Beyond this the text of a rounded mantissa, or feet times twelve, can pass a double's
// range and is rightly refused on reading.
constexpr double kLargestRoundTrip = 1e300;

// Whether the value read back must write the very same text. Above 2^53 a whole number of
// feet and its twelve times are no longer exact, and a subnormal value has fewer digits
// than its scientific text: there only the closeness holds.
bool readsBackExactly(double value) {
  const double magnitude = std::fabs(value);
  return magnitude == 0.0 || (magnitude >= DBL_MIN && magnitude < 0x1p53);
}

void checkRoundTrip(double value) {
  if (!std::isfinite(value) || std::fabs(value) > kLargestRoundTrip) return;
  for (int unit = 1; unit <= 5; ++unit) {
    for (int prec = 0; prec <= 8; ++prec) {
      const auto text = zvdb::units::formatDistance(value, unit, prec);
      fuzz_input::require(text.has_value(), "a finite distance is written", L"");
      for (const int readUnit : {unit, -1}) {
        const auto read = zvdb::units::parseDistance(*text, readUnit);
        fuzz_input::require(read.has_value(), "written text reads back", *text);
        fuzz_input::require(
            std::fabs(*read - value) <= units_round_trip::distanceTolerance(value, unit, prec),
            "read back within the precision", *text);
        fuzz_input::require(
            !readsBackExactly(value) || zvdb::units::formatDistance(*read, unit, prec) == text,
            "read back value writes the same text", *text);
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::wstring text = fuzz_input::textOf(data, size);
  for (int unit = -2; unit <= 6; ++unit) {
    const auto distance = zvdb::units::parseDistance(text, unit);
    if (!distance) continue;
    fuzz_input::require(std::isfinite(*distance), "an accepted distance is finite", text);
    checkRoundTrip(*distance);
  }
  double number = 0.0;
  if (fuzz_input::numberOf(data, size, number)) checkRoundTrip(number);
  return 0;
}
