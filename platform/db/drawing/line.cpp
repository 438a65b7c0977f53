// Lines.
#include "geometry_checks.h"
#include "zvdb_entity.h"

// Holds a line as two end points, which must have finite coordinates; box, motion and check treat
// both alike.
ZVDB_DEFINE_MEMBERS(ZvDbLine, ZvDbEntity)

ZvDb::Status ZvDbLine::setStartPoint(const ZvGePoint3d& point) {
  return assign(start_, point, zvdb::isFinitePoint(point));
}

ZvDb::Status ZvDbLine::setEndPoint(const ZvGePoint3d& point) {
  return assign(end_, point, zvdb::isFinitePoint(point));
}

ZvGePoint3d ZvDbLine::referencePoint() const { return start_; }

// The ends may lie in any order, since boxAround compares each axis separately: (5, 0) and (2, 3)
// give the box from (2, 0) to (5, 3).
void ZvDbLine::extents(ZvGePoint3d& min, ZvGePoint3d& max) const {
  zvdb::boxAround(std::initializer_list<ZvGePoint3d>{start_, end_}, min, max);
}

ZvDb::Status ZvDbLine::checkGeometry() const {
  bool usable = zvdb::isFinitePoint(start_) && zvdb::isFinitePoint(end_);
  return usable ? ZvDb::kOk : ZvDb::kInvalidInput;
}

void ZvDbLine::applyMotion(const ZvGeRigidMotion& motion) {
  start_ = motion.apply(start_);
  end_ = motion.apply(end_);
}

std::unique_ptr<ZvDbObject> ZvDbLine::duplicate() const {
  return std::make_unique<ZvDbLine>(*this);
}
