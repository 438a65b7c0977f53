// The geometry of bulged segments and the boxes of arcs.
#include "circular_arcs.h"
#include <cmath>
#include <numbers>
#include <vector>
#include "geometry_checks.h"

namespace zvdb {

namespace {

constexpr double kTurn = 2.0 * std::numbers::pi;

ZvGePoint3d pointOn(const ZvGeArcSegment& arc, double angle) {
  return {arc.center.x + arc.radius * std::cos(angle), arc.center.y + arc.radius * std::sin(angle),
          arc.center.z};
}

}  // namespace

double withinTurn(double angle) {
  double reduced = std::fmod(angle, kTurn);
  return reduced < 0.0 ? reduced + kTurn : reduced;
}

// With the chord c from `from` to `to` and its left normal n (c turned a quarter turn),
// the centre lies at the chord's middle plus n·(1/b - b)/4 and the radius is
// |c|·(1/|b| + |b|)/4: sagitta and half chord in the ratio of the bulge. Written with 1/b
// so that no bulge squares out of range.
bool bulgeArc(const ZvGePoint3d& from, const ZvGePoint3d& to, double bulge, ZvGeArcSegment& arc) {
  const double cx = to.x - from.x, cy = to.y - from.y;
  const double chord = std::hypot(cx, cy);
  if (bulge == 0.0 || chord == 0.0) return false;
  const double offset = (1.0 / bulge - bulge) / 4.0;
  arc.center = {(from.x + to.x) / 2.0 - cy * offset, (from.y + to.y) / 2.0 + cx * offset, from.z};
  arc.radius = chord * (1.0 / std::fabs(bulge) + std::fabs(bulge)) / 4.0;
  arc.start = std::atan2(from.y - arc.center.y, from.x - arc.center.x);
  arc.sweep = 4.0 * std::atan(bulge);
  return true;
}

void arcBox(const ZvGeArcSegment& arc, ZvGePoint3d& min, ZvGePoint3d& max) {
  // Counter-clockwise from the lower end.
  const double low = arc.sweep < 0.0 ? arc.start + arc.sweep : arc.start;
  const double sweep = std::fabs(arc.sweep);
  const ZvGePoint3d& c = arc.center;
  std::vector<ZvGePoint3d> points{pointOn(arc, low), pointOn(arc, low + sweep)};
  // Exact, not through cos and sin, so that the box of a circle is its centre ± radius.
  const ZvGePoint3d quarters[] = {{c.x + arc.radius, c.y, c.z},
                                  {c.x, c.y + arc.radius, c.z},
                                  {c.x - arc.radius, c.y, c.z},
                                  {c.x, c.y - arc.radius, c.z}};
  for (int quarter = 0; quarter < 4; ++quarter) {
    if (withinTurn(quarter * (kTurn / 4) - low) <= sweep) points.push_back(quarters[quarter]);
  }
  boxAround(points, min, max);
}

}  // namespace zvdb
