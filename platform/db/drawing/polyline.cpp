// Polylines, open or closed, of straight and bulged segments.
#include <algorithm>
#include <cmath>
#include "circular_arcs.h"
#include "geometry_checks.h"
#include "zvdb_entity.h"

// Keeps a polyline as two parallel lists, where bulge i bends the segment that starts at vertex i.
// checkGeometry holds the rules for both, and the setters run it on a trial polyline before they
// store anything. The box and the check walk the segments by segmentCount and segmentArc.
ZVDB_DEFINE_MEMBERS(ZvDbPolyline, ZvDbEntity)

namespace {

bool isCurved(const std::vector<double>& bulges) {
  return std::any_of(bulges.begin(), bulges.end(), [](double bulge) { return bulge != 0.0; });
}

// A bulge so large that its circle's box leaves the numbers is no arc a file can carry.
bool isUsableArc(const ZvGeArcSegment& arc) {
  // Centre and radius can each be finite while their sum is not: 1e308 + 1e308 is beyond the
  // largest double.
  return zvdb::isFinitePoint(arc.center) && std::isfinite(arc.radius) &&
         std::isfinite(std::fabs(arc.center.x) + arc.radius) &&
         std::isfinite(std::fabs(arc.center.y) + arc.radius);
}

}  // namespace

ZvDb::Status ZvDbPolyline::setVertices(std::vector<ZvGePoint3d> vertices) {
  // Sized before the vertices are moved away on the next line.
  std::vector<double> straight(vertices.size(), 0.0);
  return setVertices(std::move(vertices), std::move(straight));
}

ZvDb::Status ZvDbPolyline::setVertices(std::vector<ZvGePoint3d> vertices,
                                       std::vector<double> bulges) {
  ZvDbPolyline shape(std::move(vertices), std::move(bulges), closed_);
  // Settled before the lists are moved out of shape. If the first assign refuses, the return keeps
  // the old bulges with the old vertices.
  const bool usable = shape.checkGeometry() == ZvDb::kOk;
  if (ZvDb::Status status = assign(vertices_, std::move(shape.vertices_), usable)) return status;
  return assign(bulges_, std::move(shape.bulges_));
}

ZvDb::Status ZvDbPolyline::setClosed(bool closed) {
  // Closing adds the segment from the last vertex to the first, whose bulge played no part in the
  // arc check until now.
  ZvDbPolyline shape(vertices_, bulges_, closed);
  return assign(closed_, closed, shape.checkGeometry() == ZvDb::kOk);
}

size_t ZvDbPolyline::segmentCount() const {
  if (vertices_.size() < 2) return 0;
  // Four vertices make three segments when open and four when closed.
  return closed_ ? vertices_.size() : vertices_.size() - 1;
}

const ZvGePoint3d& ZvDbPolyline::segmentEnd(size_t segment) const {
  // The remainder wraps the closing segment: with four vertices, segment 3 ends at vertex 0.
  return vertices_[(segment + 1) % vertices_.size()];
}

bool ZvDbPolyline::segmentArc(size_t segment, ZvGeArcSegment& arc) const {
  return zvdb::bulgeArc(vertices_[segment], segmentEnd(segment), bulges_[segment], arc);
}

ZvGePoint3d ZvDbPolyline::referencePoint() const {
  return vertices_.empty() ? ZvGePoint3d{} : vertices_.front();
}

void ZvDbPolyline::extents(ZvGePoint3d& min, ZvGePoint3d& max) const {
  std::vector<ZvGePoint3d> corners(vertices_);
  for (size_t segment = 0; segment < segmentCount(); ++segment) {
    ZvGeArcSegment arc;
    // A segment without an arc adds nothing, as its ends are already among the corners.
    if (!segmentArc(segment, arc)) continue;
    ZvGePoint3d low, high;
    zvdb::arcBox(arc, low, high);
    corners.push_back(low);
    corners.push_back(high);
  }
  zvdb::boxAround(corners, min, max);
}

ZvDb::Status ZvDbPolyline::checkGeometry() const {
  if (vertices_.size() < 2 || bulges_.size() != vertices_.size()) return ZvDb::kInvalidInput;
  if (!std::all_of(vertices_.begin(), vertices_.end(), zvdb::isFinitePoint))
    return ZvDb::kInvalidInput;
  if (!std::all_of(bulges_.begin(), bulges_.end(),
                   [](double bulge) { return std::isfinite(bulge); })) {
    return ZvDb::kInvalidInput;
  }
  // Looks at all bulges, even that of the last vertex of an open polyline, which starts no
  // segment.
  if (isCurved(bulges_) && !zvdb::areAtOneHeight(vertices_)) return ZvDb::kInvalidInput;
  for (size_t segment = 0; segment < segmentCount(); ++segment) {
    ZvGeArcSegment arc;
    if (segmentArc(segment, arc) && !isUsableArc(arc)) return ZvDb::kInvalidInput;
  }
  return ZvDb::kOk;
}

void ZvDbPolyline::applyMotion(const ZvGeRigidMotion& motion) {
  // The bulges stay as they are: a turn or shift changes neither the angle nor the direction of an
  // arc.
  for (ZvGePoint3d& vertex : vertices_) vertex = motion.apply(vertex);
}

std::unique_ptr<ZvDbObject> ZvDbPolyline::duplicate() const {
  return std::make_unique<ZvDbPolyline>(*this);
}
