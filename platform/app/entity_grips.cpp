// Grip points of the drawing's entity kinds.
#include "entity_grips.h"
#include "arc_points.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;

}  // namespace

// The kinds are tested in turn and the first match returns; each static_cast relies on the
// isKindOf test just before it.
std::vector<ZvGePoint3d> gripPoints(const ZvDbEntity& entity) {
  if (entity.isKindOf(ZvDbLine::desc())) {
    const auto& line = static_cast<const ZvDbLine&>(entity);
    const ZvGePoint3d& a = line.startPoint();
    const ZvGePoint3d& b = line.endPoint();
    return {a, {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2}, b};
  }
  if (entity.isKindOf(ZvDbCircle::desc())) {
    const auto& circle = static_cast<const ZvDbCircle&>(entity);
    // Four steps over the full turn give five points, at 0, 90, 180, 270 and 360 degrees, so the
    // last slot is free for the centre.
    std::vector<ZvGePoint3d> grips =
        pointsAlongArc(circle.center(), circle.radius(), 0.0, kTwoPi, 4);
    grips.back() = circle.center();  // the last quadrant point repeats the first
    return grips;
  }
  if (entity.isKindOf(ZvDbArc::desc())) {
    const auto& arc = static_cast<const ZvDbArc&>(entity);
    // Two steps give start, middle and end, the middle on the curve itself; no point repeats, so
    // the centre is appended.
    std::vector<ZvGePoint3d> grips =
        pointsAlongArc(arc.center(), arc.radius(), arc.startAngle(), arcSweep(arc), 2);
    grips.push_back(arc.center());
    return grips;
  }
  if (entity.isKindOf(ZvDbPolyline::desc()))
    return static_cast<const ZvDbPolyline&>(entity).vertices();
  return {entity.referencePoint()};
}
