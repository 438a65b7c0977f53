// Walks the working drawing's model space, leaving out what a scope does not see.
#include "drawing_entities.h"
#include "zvdb.h"

namespace zvcore {

namespace {

bool layerInScope(const ZvDbObjectId& layerId, EntityScope scope) {
  if (scope == EntityScope::Everything) return true;
  ZvDbLayerTableRecord* layer = nullptr;
  if (zvdbOpenObject(layer, layerId, ZvDb::kForRead) != ZvDb::kOk) return true;
  const bool seen = !layer->isFrozen() && (scope == EntityScope::NotFrozen || !layer->isOff());
  layer->close();
  return seen;
}

// Opens each entity in scope for read and hands it to visit.
template <class Visit>
void forEachEntity(EntityScope scope, Visit visit) {
  ZvDbDatabase* database = zvdbHostApplicationServices()->workingDatabase();
  if (!database) return;
  for (const ZvDbObjectId& id : database->entityIds()) {
    ZvDbEntity* entity = nullptr;
    if (zvdbOpenObject(entity, id, ZvDb::kForRead) != ZvDb::kOk) continue;
    if (layerInScope(entity->layerId(), scope)) visit(id, *entity);
    entity->close();
  }
}

}  // namespace

std::vector<ZvDbObjectId> workingEntityIds(EntityScope scope) {
  // Every entity needs no look at its layer, so one held open for write is not missed.
  if (scope == EntityScope::Everything) {
    const ZvDbDatabase* database = zvdbHostApplicationServices()->workingDatabase();
    return database ? database->entityIds() : std::vector<ZvDbObjectId>{};
  }
  std::vector<ZvDbObjectId> ids;
  forEachEntity(scope, [&ids](const ZvDbObjectId& id, const ZvDbEntity&) { ids.push_back(id); });
  return ids;
}

std::vector<DrawnEntity> workingEntities(EntityScope scope) {
  std::vector<DrawnEntity> entities;
  forEachEntity(scope, [&entities](const ZvDbObjectId& id, const ZvDbEntity& entity) {
    entities.push_back({id, outlineOf(entity)});
  });
  return entities;
}

}  // namespace zvcore
