// Translations and rotations about a point in the XY plane.
#include <cmath>
#include "zvdb_geometry.h"

namespace {

// cos and sin of a quarter-turn multiple come out of the library a few 1e-17 off zero;
// taking them as exact keeps arrays of 4, 8, 12 ... items on their exact coordinates.
double exactAtQuarterTurns(double value) {
  if (std::fabs(value) < 1e-15) return 0.0;
  if (std::fabs(std::fabs(value) - 1.0) < 1e-15) return value > 0 ? 1.0 : -1.0;
  return value;
}

}  // namespace

ZvGeRigidMotion ZvGeRigidMotion::translation(double dx, double dy, double dz) {
  ZvGeRigidMotion motion;
  motion.offset_ = {dx, dy, dz};
  return motion;
}

ZvGeRigidMotion ZvGeRigidMotion::rotation(double angle, const ZvGePoint3d& pivot) {
  ZvGeRigidMotion motion;
  motion.angle_ = angle;
  motion.cos_ = exactAtQuarterTurns(std::cos(angle));
  motion.sin_ = exactAtQuarterTurns(std::sin(angle));
  motion.pivot_ = pivot;
  return motion;
}

bool ZvGeRigidMotion::isFinite() const {
  return std::isfinite(angle_) && std::isfinite(pivot_.x) && std::isfinite(pivot_.y) &&
         std::isfinite(pivot_.z) && std::isfinite(offset_.x) && std::isfinite(offset_.y) &&
         std::isfinite(offset_.z);
}

ZvGePoint3d ZvGeRigidMotion::apply(const ZvGePoint3d& p) const {
  // No turn: leave the coordinates exactly as they are, not rounded through the pivot.
  if (cos_ == 1.0 && sin_ == 0.0) return {p.x + offset_.x, p.y + offset_.y, p.z + offset_.z};
  // Relative to the pivot first, so that points far from the origin keep their digits.
  double rx = p.x - pivot_.x;
  double ry = p.y - pivot_.y;
  return {cos_ * rx - sin_ * ry + pivot_.x + offset_.x,
          sin_ * rx + cos_ * ry + pivot_.y + offset_.y, p.z + offset_.z};
}
