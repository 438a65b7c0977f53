// What every entity shares: its layer and colour, its motions and its copy.
#include "zvdb_database.h"

// Changes an entity's layer, colour and place. moveBy and rotateBy only build a motion;
// transformBy checks that the entity is writable and the motion finite before applyMotion, which
// each kind of entity supplies, touches any coordinate.
ZVDB_DEFINE_MEMBERS(ZvDbEntity, ZvDbObject)

ZvDb::Status ZvDbEntity::setLayer(const ZvDbObjectId& layer) {
  // Without a database there is no layer table to ask, so any id that is not null will do.
  bool usable = database() ? database()->isUsableLayer(layer) : !layer.isNull();
  return assign(layer_, layer, usable);
}

ZvDb::Status ZvDbEntity::setColorIndex(int color) {
  return assign(color_, color, color >= ZVDB_COLOR_BYBLOCK && color <= ZVDB_COLOR_BYLAYER);
}

ZvDb::Status ZvDbEntity::transformBy(const ZvGeRigidMotion& motion) {
  if (ZvDb::Status status = checkWritable()) return status;
  if (!motion.isFinite()) return ZvDb::kInvalidInput;
  applyMotion(motion);
  return ZvDb::kOk;
}

ZvDb::Status ZvDbEntity::moveBy(double dx, double dy, double dz) {
  return transformBy(ZvGeRigidMotion::translation(dx, dy, dz));
}

ZvDb::Status ZvDbEntity::rotateBy(double angle, const ZvGePoint3d& pivot) {
  return transformBy(ZvGeRigidMotion::rotation(angle, pivot));
}

std::unique_ptr<ZvDbEntity> ZvDbEntity::copy() const {
  return std::unique_ptr<ZvDbEntity>(static_cast<ZvDbEntity*>(duplicate().release()));
}
