// Single-line texts.
#include <cmath>
#include "geometry_checks.h"
#include "zvdb_entity.h"

// Holds a text as position, height, string and rotation in radians, and estimates its box without
// fonts. The position is the lower left corner of that box before turning, and the point it turns
// about.
ZVDB_DEFINE_MEMBERS(ZvDbText, ZvDbEntity)

namespace {

// Without fonts, a character is taken as 0.6 of the height wide.
constexpr double kCharacterWidth = 0.6;

}  // namespace

ZvDb::Status ZvDbText::setPosition(const ZvGePoint3d& position) {
  return assign(position_, position, zvdb::isFinitePoint(position));
}

ZvDb::Status ZvDbText::setHeight(double height) {
  return assign(height_, height, zvdb::isPositiveSize(height));
}

ZvDb::Status ZvDbText::setTextString(std::wstring text) { return assign(text_, std::move(text)); }

ZvDb::Status ZvDbText::setRotation(double rotation) {
  return assign(rotation_, rotation, std::isfinite(rotation));
}

ZvGePoint3d ZvDbText::referencePoint() const { return position_; }

void ZvDbText::extents(ZvGePoint3d& min, ZvGePoint3d& max) const {
  // Five characters of height 2 are taken as 0.6 * 2 * 5 = 6 wide; an empty string has no width.
  double width = kCharacterWidth * height_ * static_cast<double>(text_.size());
  double c = std::cos(rotation_), s = std::sin(rotation_);
  // Turns an offset along (u) and above (v) the baseline into drawing coordinates. At a quarter
  // turn the offset (6, 0) lands 6 above the position.
  auto corner = [&](double u, double v) {
    return ZvGePoint3d{position_.x + c * u - s * v, position_.y + s * u + c * v, position_.z};
  };
  zvdb::boxAround(std::initializer_list<ZvGePoint3d>{corner(0, 0), corner(width, 0),
                                                     corner(width, height_), corner(0, height_)},
                  min, max);
}

ZvDb::Status ZvDbText::checkGeometry() const {
  bool usable =
      zvdb::isFinitePoint(position_) && zvdb::isPositiveSize(height_) && std::isfinite(rotation_);
  return usable ? ZvDb::kOk : ZvDb::kInvalidInput;
}

void ZvDbText::applyMotion(const ZvGeRigidMotion& motion) {
  position_ = motion.apply(position_);
  // The position turns about the motion's pivot, and the text itself must turn by the same angle.
  // The sum is not brought back to one turn.
  rotation_ += motion.angle();
}

std::unique_ptr<ZvDbObject> ZvDbText::duplicate() const {
  return std::make_unique<ZvDbText>(*this);
}
