// Point entities.
#include "geometry_checks.h"
#include "zvdb_entity.h"

// Holds one position, which is also the reference point and both corners of its box, so the box
// has no size.
ZVDB_DEFINE_MEMBERS(ZvDbPoint, ZvDbEntity)

ZvDb::Status ZvDbPoint::setPosition(const ZvGePoint3d& position) {
  return assign(position_, position, zvdb::isFinitePoint(position));
}

ZvGePoint3d ZvDbPoint::referencePoint() const { return position_; }

void ZvDbPoint::extents(ZvGePoint3d& min, ZvGePoint3d& max) const { min = max = position_; }

ZvDb::Status ZvDbPoint::checkGeometry() const {
  return zvdb::isFinitePoint(position_) ? ZvDb::kOk : ZvDb::kInvalidInput;
}

// Checks nothing itself: transformBy has already refused a motion that is not finite.
void ZvDbPoint::applyMotion(const ZvGeRigidMotion& motion) { position_ = motion.apply(position_); }

std::unique_ptr<ZvDbObject> ZvDbPoint::duplicate() const {
  return std::make_unique<ZvDbPoint>(*this);
}
