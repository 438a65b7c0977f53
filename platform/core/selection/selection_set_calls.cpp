// The calls that read and change named selection sets.
#include <algorithm>
#include "selection_sets.h"
#include "zvcore_selection.h"
#include "zvdb.h"

namespace {

using zvcore::EntityList;
using zvcore::EntityName;

// Null for an unknown or freed name. The pointer leads into the table of sets, so it must not be
// kept across a call that creates or frees a set.
EntityList* setNamed(const long long* name) { return zvcore::SelectionSets::instance().find(name); }

EntityName nameOf(const long long* entity) { return {entity[0], entity[1]}; }

// Names that a live drawing gave out to an entity (erased ones included: a set keeps them).
bool isEntityName(const long long* entity) {
  return !zvcore::isEmptyName(entity) && zvcore::namesEntity(nameOf(entity), true);
}

}  // namespace

int zvedSSLength(const zv_name set, int* length) {
  const EntityList* entities = setNamed(set);
  if (!entities || !length) return ZV_ERROR;
  *length = static_cast<int>(entities->size());
  return ZV_NORMAL;
}

int zvedSSName(const zv_name set, int index, zv_name entity) {
  const EntityList* entities = setNamed(set);
  // Indexes run from 0, and the one past the last gives ZV_ERROR, so a caller can count up until
  // the call fails.
  if (!entities || !entity || index < 0 || index >= static_cast<int>(entities->size()))
    return ZV_ERROR;
  entity[0] = (*entities)[index][0];
  entity[1] = (*entities)[index][1];
  return ZV_NORMAL;
}

int zvedSSAdd(const zv_name entity, const zv_name set, zv_name result) {
  const bool withEntity = !zvcore::isEmptyName(entity);
  // Checked before anything changes, so a refused entity neither creates a set nor alters one.
  if (withEntity && !isEntityName(entity)) return ZV_ERROR;
  zvcore::SelectionSets& sets = zvcore::SelectionSets::instance();
  if (zvcore::isEmptyName(set)) {
    // Without a place for its name a new set could never be reached or freed by the caller.
    if (!result) return ZV_ERROR;
    // With neither an entity nor a set named, this creates an empty set.
    sets.create(withEntity ? EntityList{nameOf(entity)} : EntityList{}, result);
    return ZV_NORMAL;
  }
  EntityList* entities = sets.find(set);
  if (!entities) return ZV_ERROR;
  // Adding a member again changes nothing and still succeeds, so a set holds an entity once and
  // keeps its place in the order.
  if (withEntity &&
      std::find(entities->begin(), entities->end(), nameOf(entity)) == entities->end()) {
    entities->push_back(nameOf(entity));
  }
  if (result) {
    result[0] = set[0];
    result[1] = set[1];
  }
  return ZV_NORMAL;
}

int zvedSSDel(const zv_name entity, const zv_name set) {
  EntityList* entities = setNamed(set);
  if (!entities || !entity) return ZV_ERROR;
  // The entity is not looked up in a drawing, so an erased one can still be taken out.
  auto found = std::find(entities->begin(), entities->end(), nameOf(entity));
  if (found == entities->end()) return ZV_ERROR;
  // Later members move down by one index; a loop that deletes while counting up must stay on the
  // same index after a deletion.
  entities->erase(found);
  return ZV_NORMAL;
}

int zvedSSFree(const zv_name set) {
  // Freeing the same name twice gives ZV_ERROR the second time, as the set is no longer in the
  // table.
  return zvcore::SelectionSets::instance().free(set) ? ZV_NORMAL : ZV_ERROR;
}

int zvcoreLiveSelectionSetCount() { return zvcore::SelectionSets::instance().liveCount(); }
