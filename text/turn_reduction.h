// Reduction of an angle to one turn, shared by the value text and the remembered settings.
#pragma once

namespace zvarray {

constexpr double kFullTurn = 6.283185307179586;

// The angle (of either sign) less its whole turns, in [0, 2π). Magnitudes so large that
// subtracting 1 changes nothing (2^53 and above, infinities) count as zero.
double reduceToOneTurn(double angle);

}  // namespace zvarray
