// Running object snaps: endpoints, centres and intersections of the visible entities
// near a point, the nearest within the snap aperture taking the point.
#include <algorithm>
#include <limits>
#include "drawing_entities.h"
#include "outline_geometry.h"
#include "zvcore_selection.h"
#include "zvcore_variables.h"

namespace {

using zvcore::ArcPiece;
using zvcore::DrawnEntity;
using zvcore::Outline;
using zvcore::Segment;

// Bits of OSMODE that are honoured here. They combine, so a mode of 33 asks for endpoints and
// intersections, and other bits have no effect.
enum { kSnapEndpoint = 1, kSnapCenter = 4, kSnapIntersection = 32 };

// The nearest candidate so far within the aperture.
class NearestSnap {
 public:
  // The best distance starts at the aperture, so a candidate farther away than that is never taken
  // and no separate range test is needed.
  NearestSnap(const double point[3], double aperture)
      : x_(point[0]), y_(point[1]), best_(aperture) {}
  void offer(const ZvGePoint3d& candidate) {
    const double distance = zvcore::planeDistance(candidate, x_, y_);
    // A candidate exactly on the aperture still counts. On a tie the later offer wins, so the
    // order of offers in zvcoreSnapPoint decides: an intersection lying on an endpoint replaces
    // it.
    if (distance <= best_) {
      best_ = distance;
      found_ = candidate;
      hasFound_ = true;
    }
  }
  void offerAll(const std::vector<ZvGePoint3d>& candidates) {
    for (const ZvGePoint3d& candidate : candidates) offer(candidate);
  }
  // Leaves out untouched when nothing was near enough, so the caller must have filled it
  // beforehand.
  bool found(double out[3]) const {
    if (!hasFound_) return false;
    out[0] = found_.x, out[1] = found_.y, out[2] = found_.z;
    return true;
  }

 private:
  double x_, y_, best_;
  ZvGePoint3d found_;
  bool hasFound_ = false;
};

void offerEndpoints(const Outline& outline, NearestSnap& nearest) {
  for (const Segment& segment : outline.segments) {
    nearest.offer(segment.start);
    nearest.offer(segment.end);
  }
  for (const ArcPiece& arc : outline.arcs) {
    // A full circle has no ends, and its start angle must not act as a snap point.
    if (arc.isFullCircle()) continue;
    nearest.offer(arc.pointAt(arc.start));
    nearest.offer(arc.pointAt(arc.start + arc.sweep));
  }
}

void offerCenters(const Outline& outline, NearestSnap& nearest) {
  for (const ArcPiece& arc : outline.arcs) nearest.offer(arc.center);
}

void offerIntersections(const Outline& a, const Outline& b, NearestSnap& nearest) {
  for (const Segment& first : a.segments) {
    for (const Segment& second : b.segments) nearest.offerAll(zvcore::intersections(first, second));
    for (const ArcPiece& arc : b.arcs) nearest.offerAll(zvcore::intersections(first, arc));
  }
  for (const ArcPiece& first : a.arcs) {
    // The mixed overload takes the segment first, so the arguments swap here to cover arcs of a
    // against segments of b.
    for (const Segment& segment : b.segments)
      nearest.offerAll(zvcore::intersections(segment, first));
    for (const ArcPiece& second : b.arcs) nearest.offerAll(zvcore::intersections(first, second));
  }
}

// Only entities that pass within the aperture can meet there, so the pairs are few.
std::vector<const DrawnEntity*> entitiesNear(const std::vector<DrawnEntity>& entities,
                                             const double point[3], double aperture) {
  // The pointers refer to elements of the caller's vector, which must stay alive and unchanged
  // while they are used.
  std::vector<const DrawnEntity*> near;
  for (const DrawnEntity& entity : entities) {
    if (zvcore::distanceTo(entity.outline, point[0], point[1]) <= aperture) near.push_back(&entity);
  }
  return near;
}

}  // namespace

bool zvcoreSnapPoint(const double in[3], double out[3]) {
  // The point goes out unchanged unless a snap is found, so out is usable even when the result is
  // false.
  std::copy(in, in + 3, out);
  const int mode = ShareZVSysVar::getOSMODE();
  // Leaves before the drawing's entities are gathered when none of the three snaps is on.
  if ((mode & (kSnapEndpoint | kSnapCenter | kSnapIntersection)) == 0) return false;
  const double aperture = zvcoreSnapAperture();
  const std::vector<DrawnEntity> entities = zvcore::workingEntities(zvcore::EntityScope::Visible);
  NearestSnap nearest(in, aperture);
  for (const DrawnEntity& entity : entities) {
    if (mode & kSnapEndpoint) offerEndpoints(entity.outline, nearest);
    if (mode & kSnapCenter) offerCenters(entity.outline, nearest);
  }
  if (mode & kSnapIntersection) {
    const std::vector<const DrawnEntity*> near = entitiesNear(entities, in, aperture);
    for (size_t i = 0; i < near.size(); ++i) {
      // Starting at i + 1 tries each pair once and never an entity with itself, so the crossings
      // of one outline with its own pieces are not offered.
      for (size_t j = i + 1; j < near.size(); ++j)
        offerIntersections(near[i]->outline, near[j]->outline, nearest);
    }
  }
  return nearest.found(out);
}
