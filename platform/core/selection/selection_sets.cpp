// The table of live selection sets. A set's name is a tag word and a number that is
// never given out twice in a session, so a freed name stays unknown.
#include "selection_sets.h"
#include <algorithm>
#include "zvdb.h"

namespace zvcore {

namespace {

// "ZVSSET": keeps set names apart from entity names, whose first word is a database
// serial number.
constexpr long long kSetTag = 0x5A5653534554LL;

}  // namespace

EntityName entityNameOf(const ZvDbObjectId& id) {
  EntityName name{0, 0};
  zvdbGetEntityName(name.data(), id);
  return name;
}

EntityList entityNamesOf(const std::vector<ZvDbObjectId>& ids) {
  EntityList names;
  names.reserve(ids.size());
  for (const ZvDbObjectId& id : ids) names.push_back(entityNameOf(id));
  return names;
}

ZvDbObjectId idOfEntityName(const EntityName& name) {
  ZvDbObjectId id;
  zvdbGetObjectId(id, name.data());
  return id;
}

bool isEmptyName(const long long* name) { return !name || (name[0] == 0 && name[1] == 0); }

bool namesEntity(const EntityName& name, bool erasedToo) {
  ZvDbObject* object = nullptr;
  const ZvDb::Status opened =
      zvdbOpenObject(object, idOfEntityName(name), ZvDb::kForRead, erasedToo, ZvDbEntity::desc());
  if (opened == ZvDb::kOk) object->close();
  // The class is checked before the writer: an entity held open for write by someone else
  // is still there, and whoever then opens it for write is refused and says so.
  return opened == ZvDb::kOk || opened == ZvDb::kAlreadyOpenForWrite;
}

EntityList existingEntities(const EntityList& entities) {
  EntityList kept;
  for (const EntityName& name : entities) {
    if (namesEntity(name, false)) kept.push_back(name);
  }
  return kept;
}

SelectionSets& SelectionSets::instance() {
  static SelectionSets sets;
  return sets;
}

void SelectionSets::create(const EntityList& entities, zv_name name) {
  const long long number = nextNumber_++;
  sets_.push_back({number, entities});
  name[0] = kSetTag;
  name[1] = number;
}

EntityList* SelectionSets::find(const long long* name) {
  if (!name || name[0] != kSetTag) return nullptr;
  auto found = std::find_if(sets_.begin(), sets_.end(),
                            [name](const Set& set) { return set.number == name[1]; });
  return found == sets_.end() ? nullptr : &found->entities;
}

bool SelectionSets::free(const long long* name) {
  if (!find(name)) return false;
  std::erase_if(sets_, [name](const Set& set) { return set.number == name[1]; });
  return true;
}

const EntityList* SelectionSets::newest() const {
  return sets_.empty() ? nullptr : &sets_.back().entities;
}

void SelectionSets::clear() {
  sets_.clear();
  previous_.clear();
}

}  // namespace zvcore
