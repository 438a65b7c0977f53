// Points and the rigid motions (translation, rotation about a point) that the drawing
// database's entities are moved by. Angles are radians, counter-clockwise.
#pragma once
#include "zvexport.h"

struct ZvGePoint2d {
  double x = 0.0;
  double y = 0.0;
  bool operator==(const ZvGePoint2d&) const = default;
};

struct ZvGePoint3d {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
  bool operator==(const ZvGePoint3d&) const = default;
};

// Part of a circle from the angle `start` (radians, seen from the centre) by `sweep`:
// counter-clockwise when the sweep is positive, clockwise when it is negative.
struct ZvGeArcSegment {
  ZvGePoint3d center;
  double radius = 0.0;
  double start = 0.0;
  double sweep = 0.0;
};

// p -> rotation(p - pivot) + pivot + offset: a turn about a point in the XY plane,
// then a shift. Entities with directions (arcs, texts) turn by angle().
class ZV_DB_API ZvGeRigidMotion {
 public:
  ZvGeRigidMotion() = default;
  static ZvGeRigidMotion translation(double dx, double dy, double dz = 0.0);
  static ZvGeRigidMotion rotation(double angle, const ZvGePoint3d& pivot);

  ZvGePoint3d apply(const ZvGePoint3d& p) const;
  bool isFinite() const;
  double angle() const { return angle_; }

 private:
  double angle_ = 0.0;
  double cos_ = 1.0;
  double sin_ = 0.0;
  ZvGePoint3d pivot_;
  ZvGePoint3d offset_;
};
