// Outlines of the drawing's entity kinds.
#include "entity_outline.h"
#include <cmath>

namespace zvcore {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// An arc's counter-clockwise sweep from its start angle to its end angle; equal angles
// make a full turn.
double sweepOf(double start, double end) {
  double sweep = std::fmod(end - start, kTwoPi);
  if (sweep <= 0.0) sweep += kTwoPi;
  return sweep;
}

// A bulged segment that turns clockwise is the same piece of circle counter-clockwise
// from its other end.
ArcPiece pieceOf(const ZvGeArcSegment& arc) {
  if (arc.sweep >= 0.0) return {arc.center, arc.radius, arc.start, arc.sweep};
  return {arc.center, arc.radius, arc.start + arc.sweep, -arc.sweep};
}

void addPolylineSegments(const ZvDbPolyline& polyline, Outline& outline) {
  const std::vector<ZvGePoint3d>& vertices = polyline.vertices();
  for (size_t segment = 0; segment < polyline.segmentCount(); ++segment) {
    ZvGeArcSegment arc;
    if (polyline.segmentArc(segment, arc)) {
      outline.arcs.push_back(pieceOf(arc));
    } else {
      outline.segments.push_back({vertices[segment], polyline.segmentEnd(segment)});
    }
  }
}

// The database's own class descriptors, which hold across the DLL boundary.
template <class T>
const T* as(const ZvDbEntity& entity) {
  return entity.isKindOf(T::desc()) ? static_cast<const T*>(&entity) : nullptr;
}

Box boxOf(const ZvGePoint3d& min, const ZvGePoint3d& max) {
  return Box{min.x, min.y, max.x, max.y};
}

}  // namespace

bool ArcPiece::isFullCircle() const { return sweep >= kTwoPi; }

ZvGePoint3d ArcPiece::pointAt(double angle) const {
  return {center.x + radius * std::cos(angle), center.y + radius * std::sin(angle), center.z};
}

bool ArcPiece::containsAngle(double angle) const {
  if (isFullCircle()) return true;
  double along = std::fmod(angle - start, kTwoPi);
  if (along < 0.0) along += kTwoPi;
  // Ends computed through sin and cos land a rounding error either side of the arc.
  constexpr double kAngleTolerance = 1e-9;
  return along <= sweep + kAngleTolerance || along >= kTwoPi - kAngleTolerance;
}

bool Box::contains(double x, double y) const {
  return x >= minX && x <= maxX && y >= minY && y <= maxY;
}

Outline outlineOf(const ZvDbEntity& entity) {
  Outline outline;
  ZvGePoint3d min, max;
  entity.extents(min, max);
  outline.extents = boxOf(min, max);
  if (const auto* line = as<ZvDbLine>(entity)) {
    outline.segments.push_back({line->startPoint(), line->endPoint()});
  } else if (const auto* circle = as<ZvDbCircle>(entity)) {
    outline.arcs.push_back({circle->center(), circle->radius(), 0.0, kTwoPi});
  } else if (const auto* arc = as<ZvDbArc>(entity)) {
    outline.arcs.push_back({arc->center(), arc->radius(), arc->startAngle(),
                            sweepOf(arc->startAngle(), arc->endAngle())});
  } else if (const auto* polyline = as<ZvDbPolyline>(entity)) {
    addPolylineSegments(*polyline, outline);
  } else if (entity.isKindOf(ZvDbText::desc())) {
    outline.filledBox = outline.extents;
  } else {
    outline.points.push_back(entity.referencePoint());
  }
  return outline;
}

}  // namespace zvcore
