// Reduction of an angle to one turn.
#include "turn_reduction.h"

#include <cmath>
#include <cstdint>

namespace zvarray {

namespace {

// Whole turns are counted in a 32-bit integer where they fit, which keeps the historical
// rounding of every everyday angle; beyond that the conversion would be undefined, so the
// exact floating remainder takes over.
double remainderAfterTurns(double value) {
  const double turns = value / kFullTurn;
  if (turns > -2147483648.0 && turns < 2147483648.0) {
    const std::int32_t whole = static_cast<std::int32_t>(turns);
    return (turns - whole) * kFullTurn;
  }
  return std::fmod(value, kFullTurn);
}

}  // namespace

double reduceToOneTurn(double angle) {
  if (angle - 1.0 == angle) angle = 0.0;
  double r = remainderAfterTurns(angle);
  if (r < 0.0) r += kFullTurn;
  if (r >= kFullTurn) r -= kFullTurn;
  return r;
}

}  // namespace zvarray
