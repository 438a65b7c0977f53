// Intersections, distances and window tests of outlines.
#include "outline_geometry.h"
#include <algorithm>
#include <cmath>
#include <limits>

namespace zvcore {

namespace {

// Parameters a hair outside [0, 1] still count, so that pieces meeting at an end are
// found although the ends were computed with rounding errors.
constexpr double kParameterTolerance = 1e-9;

// The tolerance is a share of the segment's length, not a distance: on a segment 1000 units long
// it allows 1e-6 units beyond either end.
bool withinUnit(double t) { return t >= -kParameterTolerance && t <= 1.0 + kParameterTolerance; }

ZvGePoint3d along(const Segment& s, double t) {
  return {s.start.x + t * (s.end.x - s.start.x), s.start.y + t * (s.end.y - s.start.y),
          s.start.z + t * (s.end.z - s.start.z)};
}

// Projects the point onto the segment's line and limits the foot to the segment. For (0,0)-(10,0)
// and the point (13,4), t is 1.3, becomes 1, and the distance is measured from (10,0): 5.
double segmentDistance(const Segment& s, double x, double y) {
  const double dx = s.end.x - s.start.x, dy = s.end.y - s.start.y;
  const double lengthSquared = dx * dx + dy * dy;
  // A segment without length in the plane would divide by zero; t = 0 measures to its start
  // instead.
  double t =
      lengthSquared > 0.0 ? ((x - s.start.x) * dx + (y - s.start.y) * dy) / lengthSquared : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return planeDistance(along(s, t), x, y);
}

double arcDistance(const ArcPiece& arc, double x, double y) {
  const double angle = std::atan2(y - arc.center.y, x - arc.center.x);
  // Within the sweep the nearest point lies on the ray from the centre, so only the radii differ:
  // a point 3 from the centre of an arc of radius 5 is 2 away. Outside the sweep the nearer end is
  // closest.
  if (arc.containsAngle(angle)) return std::fabs(planeDistance(arc.center, x, y) - arc.radius);
  return std::min(planeDistance(arc.pointAt(arc.start), x, y),
                  planeDistance(arc.pointAt(arc.start + arc.sweep), x, y));
}

double boxDistance(const Box& box, double x, double y) {
  // Each term is positive only beyond its own side, so the result is 0 inside the box. For a box
  // from (0,0) to (10,10) and the point (13,14), dx is 3, dy is 4 and the distance 5.
  const double dx = std::max({box.minX - x, 0.0, x - box.maxX});
  const double dy = std::max({box.minY - y, 0.0, y - box.maxY});
  return std::hypot(dx, dy);
}

std::vector<Segment> edgesOf(const Box& box) {
  const ZvGePoint3d a{box.minX, box.minY, 0}, b{box.maxX, box.minY, 0};
  const ZvGePoint3d c{box.maxX, box.maxY, 0}, d{box.minX, box.maxY, 0};
  return {{a, b}, {b, c}, {c, d}, {d, a}};
}

bool overlaps(const Box& a, const Box& b) {
  // The comparisons include equality, so boxes that share only an edge or a corner overlap.
  return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

bool segmentTouches(const Segment& segment, const Box& window) {
  // Testing one end is enough: a segment that starts outside and reaches the window has to cross
  // an edge, which the loop finds.
  if (window.contains(segment.start.x, segment.start.y)) return true;
  for (const Segment& edge : edgesOf(window)) {
    if (!intersections(segment, edge).empty()) return true;
  }
  return false;
}

bool arcTouches(const ArcPiece& arc, const Box& window) {
  // An arc wholly inside meets no edge, so its start is tested first. A circle that surrounds the
  // window without meeting it does not touch it, as only the curve counts.
  const ZvGePoint3d first = arc.pointAt(arc.start);
  if (window.contains(first.x, first.y)) return true;
  for (const Segment& edge : edgesOf(window)) {
    if (!intersections(edge, arc).empty()) return true;
  }
  return false;
}

}  // namespace

double planeDistance(const ZvGePoint3d& a, double x, double y) {
  return std::hypot(a.x - x, a.y - y);
}

// Solves a.start + t * r = b.start + u * s with cross products. For (0,0)-(10,0) and (4,-2)-(4,2)
// the denominator is 40, t is 16/40 = 0.4 and u is 20/40 = 0.5, giving (4,0).
std::vector<ZvGePoint3d> intersections(const Segment& a, const Segment& b) {
  const double rx = a.end.x - a.start.x, ry = a.end.y - a.start.y;
  const double sx = b.end.x - b.start.x, sy = b.end.y - b.start.y;
  const double denominator = rx * sy - ry * sx;
  // Zero means parallel segments or one without length. The test is exact, so nearly parallel
  // segments are still solved.
  if (denominator == 0.0) return {};
  const double qx = b.start.x - a.start.x, qy = b.start.y - a.start.y;
  const double t = (qx * sy - qy * sx) / denominator;
  const double u = (qx * ry - qy * rx) / denominator;
  if (!withinUnit(t) || !withinUnit(u)) return {};
  // The height is taken from a, so swapping the arguments can change z though x and y agree.
  return {along(a, t)};
}

// Puts the segment's equation into the circle's and solves the quadratic for t, then keeps the
// points on both pieces. For (-10,0)-(10,0) and a circle of radius 5 about the origin, a = 400, b
// = -400 and c = 75, so t is 0.25 and 0.75: x = -5 and 5.
std::vector<ZvGePoint3d> intersections(const Segment& segment, const ArcPiece& arc) {
  const double dx = segment.end.x - segment.start.x, dy = segment.end.y - segment.start.y;
  const double fx = segment.start.x - arc.center.x, fy = segment.start.y - arc.center.y;
  const double a = dx * dx + dy * dy;
  // Without length there is no direction, and the divisions by 2a below would fail.
  if (a == 0.0) return {};
  const double b = 2.0 * (fx * dx + fy * dy);
  const double c = fx * fx + fy * fy - arc.radius * arc.radius;
  const double discriminant = b * b - 4.0 * a * c;
  // The segment's whole line misses the circle; a square root here would give NaN.
  if (discriminant < 0.0) return {};
  const double root = std::sqrt(discriminant);
  std::vector<double> parameters{(-b - root) / (2.0 * a)};
  // A tangent line has one root, which is listed once.
  if (root > 0.0) parameters.push_back((-b + root) / (2.0 * a));
  std::vector<ZvGePoint3d> found;
  for (double t : parameters) {
    // A parameter accepted just outside [0, 1] is moved to the segment's end, so the point never
    // lies beyond it. Parameters farther out are clamped too, but the test on the original t drops
    // them.
    const ZvGePoint3d point = along(segment, std::clamp(t, 0.0, 1.0));
    if (withinUnit(t) &&
        arc.containsAngle(std::atan2(point.y - arc.center.y, point.x - arc.center.x))) {
      found.push_back(point);
    }
  }
  return found;
}

std::vector<ZvGePoint3d> intersections(const ArcPiece& a, const ArcPiece& b) {
  const double dx = b.center.x - a.center.x, dy = b.center.y - a.center.y;
  const double d = std::hypot(dx, dy);
  // Rules out a shared centre, which would divide by zero below, circles too far apart, and one
  // circle inside the other.
  if (d == 0.0 || d > a.radius + b.radius || d < std::fabs(a.radius - b.radius)) return {};
  // Distance from a's centre to the chord through both meeting points, and half the chord.
  const double toChord = (a.radius * a.radius - b.radius * b.radius + d * d) / (2.0 * d);
  // Rounding can push the difference slightly below zero when the circles just touch; the limit
  // keeps the root from becoming NaN.
  const double halfChord = std::sqrt(std::max(0.0, a.radius * a.radius - toChord * toChord));
  // The middle of the chord; the meeting points lie half a chord to either side, at right angles
  // to the line of centres. Two circles of radius 5 about (0,0) and (6,0) give toChord 3 and
  // halfChord 4, so (3,-4) and (3,4).
  const double mx = a.center.x + toChord * dx / d, my = a.center.y + toChord * dy / d;
  std::vector<ZvGePoint3d> candidates{
      {mx + halfChord * dy / d, my - halfChord * dx / d, a.center.z}};
  if (halfChord > 0.0)
    candidates.push_back({mx - halfChord * dy / d, my + halfChord * dx / d, a.center.z});
  std::vector<ZvGePoint3d> found;
  for (const ZvGePoint3d& point : candidates) {
    // The candidates belong to the full circles, so each must also lie within both sweeps, with
    // its angle measured from each arc's own centre.
    if (a.containsAngle(std::atan2(point.y - a.center.y, point.x - a.center.x)) &&
        b.containsAngle(std::atan2(point.y - b.center.y, point.x - b.center.x))) {
      found.push_back(point);
    }
  }
  return found;
}

double distanceTo(const Outline& outline, double x, double y) {
  // An outline without any pieces stays infinitely far away, so it is never within a finite
  // aperture.
  double nearest = std::numeric_limits<double>::infinity();
  for (const Segment& segment : outline.segments)
    nearest = std::min(nearest, segmentDistance(segment, x, y));
  for (const ArcPiece& arc : outline.arcs) nearest = std::min(nearest, arcDistance(arc, x, y));
  for (const ZvGePoint3d& point : outline.points)
    nearest = std::min(nearest, planeDistance(point, x, y));
  if (outline.filledBox) nearest = std::min(nearest, boxDistance(*outline.filledBox, x, y));
  return nearest;
}

bool insideWindow(const Outline& outline, const Box& window) {
  // Both boxes are parallel to the axes, so two opposite corners inside the window mean the whole
  // extents are.
  const Box& box = outline.extents;
  return window.contains(box.minX, box.minY) && window.contains(box.maxX, box.maxY);
}

bool touchesWindow(const Outline& outline, const Box& window) {
  if (insideWindow(outline, window)) return true;
  // A filled box counts as an area: it touches even a window lying entirely within it, where no
  // edges meet.
  if (outline.filledBox && overlaps(*outline.filledBox, window)) return true;
  for (const Segment& segment : outline.segments) {
    if (segmentTouches(segment, window)) return true;
  }
  for (const ArcPiece& arc : outline.arcs) {
    if (arcTouches(arc, window)) return true;
  }
  for (const ZvGePoint3d& point : outline.points) {
    if (window.contains(point.x, point.y)) return true;
  }
  return false;
}

}  // namespace zvcore
