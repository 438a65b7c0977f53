// The fixture and helpers of the tests of selection sets and documents.
#include "selection_fixture.h"

// The fresh drawing is put in place last, so a test begins with an empty one whatever the resets
// before it did to the old.
void SelectionTest::resetAll() {
  zvcoreResetHost();
  zvcoreResetSelection();
  zvcoreResetDocuments();
  zvdbHostApplicationServices()->replaceWorkingDatabase(std::make_unique<ZvDbDatabase>());
}

ZvDbObjectId SelectionTest::add(std::unique_ptr<ZvDbEntity> entity, const ZvDbObjectId& layer) {
  // The layer has to be set before the append, which takes ownership of the entity and leaves the
  // pointer empty.
  if (!layer.isNull()) entity->setLayer(layer);
  ZvDbObjectId id;
  EXPECT_EQ(drawing().appendEntity(std::move(entity), &id), ZvDb::kOk);
  return id;
}

ZvDbObjectId SelectionTest::addLine(double x1, double y1, double x2, double y2,
                                    const ZvDbObjectId& layer) {
  return add(std::make_unique<ZvDbLine>(ZvGePoint3d{x1, y1, 0}, ZvGePoint3d{x2, y2, 0}), layer);
}

ZvDbObjectId SelectionTest::addLayer(const std::wstring& name, bool off, bool frozen, bool locked) {
  auto layer = std::make_unique<ZvDbLayerTableRecord>(name);
  layer->setIsOff(off);
  layer->setIsFrozen(frozen);
  layer->setIsLocked(locked);
  ZvDbObjectId id;
  EXPECT_EQ(drawing().addLayer(std::move(layer), &id), ZvDb::kOk);
  return id;
}

std::vector<ZvDbObjectId> entitiesOf(const zv_name set) {
  std::vector<ZvDbObjectId> ids;
  int length = 0;
  // A freed or unknown set gives an empty list, just as an empty set does, so a test that must
  // tell them apart checks zvedSSLength itself.
  if (zvedSSLength(set, &length) != ZV_NORMAL) return ids;
  for (int i = 0; i < length; ++i) {
    zv_name entity;
    EXPECT_EQ(zvedSSName(set, i, entity), ZV_NORMAL);
    ids.push_back(idOf(entity));
  }
  return ids;
}

ZvDbObjectId idOf(const zv_name entity) {
  ZvDbObjectId id;
  // The status is not looked at: the id starts out as a default one, and tests compare it with the
  // id they expect.
  zvdbGetObjectId(id, entity);
  return id;
}

void nameOfId(const ZvDbObjectId& id, zv_name name) { zvdbGetEntityName(name, id); }

bool isNullName(const zv_name name) { return name[0] == 0 && name[1] == 0; }

std::string drawingText() { return zvdbDxfText(*zvdbHostApplicationServices()->workingDatabase()); }

bool exists(const ZvDbObjectId& id) {
  ZvDbEntity* entity = nullptr;
  if (zvdbOpenObject(entity, id, ZvDb::kForRead) != ZvDb::kOk) return false;
  // The open is just a probe, so the entity is closed again at once.
  entity->close();
  return true;
}
