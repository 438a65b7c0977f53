// The motions of rectangular and polar arrays.
#include "array_layout.h"
#include <cmath>

namespace zvengine {

// Needs at least one row and one column, since the reserved size is their product less the
// original. A 1 by 1 layout gives no motions.
std::vector<ZvGeRigidMotion> rectangularMotions(const RectangularLayout& layout) {
  const double ux = std::cos(layout.axisAngle), uy = std::sin(layout.axisAngle);
  std::vector<ZvGeRigidMotion> motions;
  motions.reserve(static_cast<size_t>(layout.rows) * layout.columns - 1);
  for (int row = 0; row < layout.rows; ++row) {
    for (int column = 0; column < layout.columns; ++column) {
      if (row == 0 && column == 0) continue;
      const double along = column * layout.columnDistance;
      const double across = row * layout.rowDistance;
      // Turns the grid offset by the axis angle. With a quarter turn, along 10 and across 5 become
      // the translation (-5, 10).
      motions.push_back(
          ZvGeRigidMotion::translation(along * ux - across * uy, along * uy + across * ux));
    }
  }
  return motions;
}

std::vector<ZvGeRigidMotion> polarMotions(const PolarLayout& layout) {
  std::vector<ZvGeRigidMotion> motions;
  motions.reserve(static_cast<size_t>(layout.items) - 1);
  for (int item = 1; item < layout.items; ++item) {
    // Each turn is computed from the original, not from the previous copy, so rounding does not
    // build up around the circle.
    const ZvGeRigidMotion turn = ZvGeRigidMotion::rotation(item * layout.step, layout.center);
    if (layout.rotateItems) {
      motions.push_back(turn);
      continue;
    }
    // Only the base point is turned, and the copy is shifted by its displacement. About (0, 0)
    // with a quarter-turn step, a base point (10, 0) goes to (0, 10), so the first copy moves by
    // (-10, 10) and keeps its orientation.
    const ZvGePoint3d moved = turn.apply(layout.basePoint);
    motions.push_back(
        ZvGeRigidMotion::translation(moved.x - layout.basePoint.x, moved.y - layout.basePoint.y));
  }
  return motions;
}

}  // namespace zvengine
