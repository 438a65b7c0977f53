// Pixel arithmetic of the preview pane's schematics: the clip, the zero test, rounding and
// the turn.
#pragma once

#include "afxwin.h"

#include <cmath>

namespace zvarray {

// Both schematics are clipped to the card inside its edges: its black frame and, at the
// right and bottom, the heavier shadow line as well.
constexpr int kClipInsetLeftTop = 2;
constexpr int kClipInsetRightBottom = 4;

inline bool clipToCard(CDC& dc, CRgn& clip, const CRect& client) {
  if (!clip.CreateRectRgn(client.left + kClipInsetLeftTop, client.top + kClipInsetLeftTop,
                          client.right - kClipInsetRightBottom,
                          client.bottom - kClipInsetRightBottom))
    return false;
  dc.SelectClipRgn(&clip);
  return true;
}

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
