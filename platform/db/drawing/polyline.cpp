// Polylines of straight segments, open or closed.
#include <algorithm>
#include "geometry_checks.h"
#include "zvdb_entity.h"

ZVDB_DEFINE_MEMBERS(ZvDbPolyline, ZvDbEntity)

namespace {

bool areUsableVertices(const std::vector<ZvGePoint3d>& vertices) {
  return vertices.size() >= 2 && std::all_of(vertices.begin(), vertices.end(), zvdb::isFinitePoint);
}

}  // namespace

ZvDb::Status ZvDbPolyline::setVertices(std::vector<ZvGePoint3d> vertices) {
  bool usable = areUsableVertices(vertices);
  return assign(vertices_, std::move(vertices), usable);
}

ZvDb::Status ZvDbPolyline::setClosed(bool closed) { return assign(closed_, closed); }

ZvGePoint3d ZvDbPolyline::referencePoint() const {
  return vertices_.empty() ? ZvGePoint3d{} : vertices_.front();
}

void ZvDbPolyline::extents(ZvGePoint3d& min, ZvGePoint3d& max) const {
  zvdb::boxAround(vertices_, min, max);
}

ZvDb::Status ZvDbPolyline::checkGeometry() const {
  return areUsableVertices(vertices_) ? ZvDb::kOk : ZvDb::kInvalidInput;
}

void ZvDbPolyline::applyMotion(const ZvGeRigidMotion& motion) {
  for (ZvGePoint3d& vertex : vertices_) vertex = motion.apply(vertex);
}

std::unique_ptr<ZvDbObject> ZvDbPolyline::duplicate() const {
  return std::make_unique<ZvDbPolyline>(*this);
}
