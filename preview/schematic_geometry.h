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

// point turned by angle (radians) about pivot. The screen's y axis points down, so a
// positive angle turns counter-clockwise as the user sees it.
inline POINT turnOnScreen(POINT point, POINT pivot, double angle) {
  const double phi = -angle;
  const double ex = point.x - pivot.x;
  const double ey = point.y - pivot.y;
  return {roundToPixel(pivot.x + ex * std::cos(phi) - ey * std::sin(phi)),
          roundToPixel(pivot.y + ey * std::cos(phi) + ex * std::sin(phi))};
}

}  // namespace zvarray
