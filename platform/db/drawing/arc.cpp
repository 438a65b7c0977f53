// Arcs: a circle's part from the start angle counter-clockwise to the end angle.
#include <cmath>
#include <numbers>
#include "circular_arcs.h"
#include "geometry_checks.h"
#include "zvdb_entity.h"

ZVDB_DEFINE_MEMBERS(ZvDbArc, ZvDbEntity)

ZvDb::Status ZvDbArc::setCenter(const ZvGePoint3d& center) {
  return assign(center_, center, zvdb::isFinitePoint(center));
}

ZvDb::Status ZvDbArc::setRadius(double radius) {
  return assign(radius_, radius, zvdb::isPositiveSize(radius));
}

ZvDb::Status ZvDbArc::setAngles(double startAngle, double endAngle) {
  if (!std::isfinite(startAngle) || !std::isfinite(endAngle)) return ZvDb::kInvalidInput;
  if (ZvDb::Status status = assign(start_, startAngle)) return status;
  return assign(end_, endAngle);
}

ZvGePoint3d ZvDbArc::referencePoint() const { return center_; }

void ZvDbArc::extents(ZvGePoint3d& min, ZvGePoint3d& max) const {
  double sweep = zvdb::withinTurn(end_ - start_);
  if (sweep == 0.0) sweep = 2.0 * std::numbers::pi;  // start and end together: the whole circle
  zvdb::arcBox({center_, radius_, start_, sweep}, min, max);
}

ZvDb::Status ZvDbArc::checkGeometry() const {
  bool usable = zvdb::isFinitePoint(center_) && zvdb::isPositiveSize(radius_) &&
                std::isfinite(start_) && std::isfinite(end_);
  return usable ? ZvDb::kOk : ZvDb::kInvalidInput;
}

void ZvDbArc::applyMotion(const ZvGeRigidMotion& motion) {
  center_ = motion.apply(center_);
  // Turned angles are kept within one turn, as a DXF reader expects them.
  if (motion.angle() != 0.0) {
    start_ = zvdb::withinTurn(start_ + motion.angle());
    end_ = zvdb::withinTurn(end_ + motion.angle());
  }
}

std::unique_ptr<ZvDbObject> ZvDbArc::duplicate() const { return std::make_unique<ZvDbArc>(*this); }
