// Pixel arithmetic of the preview pane's schematics: the zero test, rounding and the turn.
#pragma once

#include <windows.h>

#include <cmath>

namespace zvarray {

// Array values this close to zero count as zero; both bounds are strict.
inline bool isNearZero(double value) { return value > -1e-6 && value < 1e-6; }

// Half away from zero, then toward zero to a pixel coordinate.
inline int roundToPixel(double value) {
  return static_cast<int>(value > 0 ? value + 0.5 : value - 0.5);
}

// A turn on screen by an angle (radians), its cosine and sine worked out once for all the
// points it moves. The screen's y axis points down, so a positive angle turns
// counter-clockwise as the user sees it.
struct ScreenTurn {
  explicit ScreenTurn(double angle) : cosine(std::cos(-angle)), sine(std::sin(-angle)) {}
  double cosine;
  double sine;
};

// point turned about pivot.
inline POINT turnOnScreen(POINT point, POINT pivot, const ScreenTurn& turn) {
  const double ex = point.x - pivot.x;
  const double ey = point.y - pivot.y;
  return {roundToPixel(pivot.x + ex * turn.cosine - ey * turn.sine),
          roundToPixel(pivot.y + ey * turn.cosine + ex * turn.sine)};
}

inline POINT turnOnScreen(POINT point, POINT pivot, double angle) {
  return turnOnScreen(point, pivot, ScreenTurn(angle));
}

}  // namespace zvarray
