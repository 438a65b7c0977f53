// Arcs: a circle's part from the start angle counter-clockwise to the end angle.
#include <cmath>
#include <numbers>
#include <vector>
#include "geometry_checks.h"
#include "zvdb_entity.h"

ZVDB_DEFINE_MEMBERS(ZvDbArc, ZvDbEntity)

namespace {

constexpr double kTurn = 2.0 * std::numbers::pi;

// An angle brought into [0, 2pi).
double withinTurn(double angle) {
  double reduced = std::fmod(angle, kTurn);
  return reduced < 0.0 ? reduced + kTurn : reduced;
}

}  // namespace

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

// The end points and every quarter point of the circle that the arc passes.
ZvGePoint3d ZvDbArc::referencePoint() const { return center_; }

void ZvDbArc::extents(ZvGePoint3d& min, ZvGePoint3d& max) const {
  double sweep = withinTurn(end_ - start_);
  if (sweep == 0.0) sweep = kTurn;  // start and end together: taken as the whole circle
  auto pointAt = [this](double angle) {
    return ZvGePoint3d{center_.x + radius_ * std::cos(angle),
                       center_.y + radius_ * std::sin(angle), center_.z};
  };
  std::vector<ZvGePoint3d> points{pointAt(start_), pointAt(start_ + sweep)};
  const ZvGePoint3d quarters[] = {{center_.x + radius_, center_.y, center_.z},
                                  {center_.x, center_.y + radius_, center_.z},
                                  {center_.x - radius_, center_.y, center_.z},
                                  {center_.x, center_.y - radius_, center_.z}};
  for (int quarter = 0; quarter < 4; ++quarter) {
    if (withinTurn(quarter * (kTurn / 4) - start_) <= sweep) points.push_back(quarters[quarter]);
  }
  zvdb::boxAround(points, min, max);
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
    start_ = withinTurn(start_ + motion.angle());
    end_ = withinTurn(end_ + motion.angle());
  }
}

std::unique_ptr<ZvDbObject> ZvDbArc::duplicate() const { return std::make_unique<ZvDbArc>(*this); }
