// Circles.
#include "geometry_checks.h"
#include "zvdb_entity.h"

// Keeps a circle as centre and radius: the setters pass assign the new value with the result of
// its check, and checkGeometry repeats those checks on the stored fields.
ZVDB_DEFINE_MEMBERS(ZvDbCircle, ZvDbEntity)

ZvDb::Status ZvDbCircle::setCenter(const ZvGePoint3d& center) {
  return assign(center_, center, zvdb::isFinitePoint(center));
}

ZvDb::Status ZvDbCircle::setRadius(double radius) {
  return assign(radius_, radius, zvdb::isPositiveSize(radius));
}

ZvGePoint3d ZvDbCircle::referencePoint() const { return center_; }

void ZvDbCircle::extents(ZvGePoint3d& min, ZvGePoint3d& max) const {
  // The box is flat, at the centre's z: centre 5,5 with radius 2 gives 3,3 to 7,7.
  min = {center_.x - radius_, center_.y - radius_, center_.z};
  max = {center_.x + radius_, center_.y + radius_, center_.z};
}

ZvDb::Status ZvDbCircle::checkGeometry() const {
  bool usable = zvdb::isFinitePoint(center_) && zvdb::isPositiveSize(radius_);
  return usable ? ZvDb::kOk : ZvDb::kInvalidInput;
}

// A rigid motion keeps sizes, so the radius stays.
void ZvDbCircle::applyMotion(const ZvGeRigidMotion& motion) { center_ = motion.apply(center_); }

std::unique_ptr<ZvDbObject> ZvDbCircle::duplicate() const {
  return std::make_unique<ZvDbCircle>(*this);
}
