// Points along circles and arcs.
#include "arc_points.h"
#include <cmath>

namespace {

constexpr double kTwoPi = 6.283185307179586;

}  // namespace

double arcSweep(const ZvDbArc& arc) {
  const double sweep = std::fmod(arc.endAngle() - arc.startAngle(), kTwoPi);
  // From 350 to 10 degrees the remainder is -340, and adding a turn gives 20. Equal angles leave
  // 0, which becomes a whole turn.
  return sweep <= 0 ? sweep + kTwoPi : sweep;
}

std::vector<ZvGePoint3d> pointsAlongArc(const ZvGePoint3d& centre, double radius, double start,
                                        double sweep, int segments) {
  std::vector<ZvGePoint3d> points;
  points.reserve(static_cast<size_t>(segments) + 1);
  for (int i = 0; i <= segments; ++i) {
    // Computed from i instead of summed step by step, so rounding errors do not build up towards
    // the end.
    const double angle = start + sweep * i / segments;
    points.push_back(
        {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle), centre.z});
  }
  return points;
}
