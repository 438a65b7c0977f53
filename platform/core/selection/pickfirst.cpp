// The pickfirst set, its listener, zvedSSSetFirst, and the hold of commands that keep
// the objects selected before them.
#include "pickfirst.h"
#include "command_run.h"
#include "zvcore_selection.h"

namespace zvcore {

namespace {

EntityList pickfirst;
bool held = false;
// The run of the command that holds the set: only its own requests take it, so that a
// command it starts with a set among the arguments reads that set.
const CommandRun* holder = nullptr;
ZvPickfirstListener listener = nullptr;

void changePickfirst(const EntityList& entities) {
  const bool changed = entities != pickfirst;
  pickfirst = entities;
  if (pickfirst.empty()) held = false;
  if (changed && listener) listener();
}

}  // namespace

const EntityList& pickfirstEntities() { return pickfirst; }

void setPickfirst(const EntityList& entities) { changePickfirst(entities); }

bool takeHeldPickfirst(EntityList& entities) {
  if (!held || holder != currentRun()) return false;
  held = false;
  entities = pickfirst;
  return true;
}

void prunePickfirst() { changePickfirst(existingEntities(pickfirst)); }

void resetPickfirst() { changePickfirst({}); }

}  // namespace zvcore

int zvedSSSetFirst(const zv_name set, const zv_name) {
  if (zvcore::isEmptyName(set)) {
    zvcore::setPickfirst({});
    return ZV_NORMAL;
  }
  const zvcore::EntityList* entities = zvcore::SelectionSets::instance().find(set);
  if (!entities) return ZV_ERROR;
  zvcore::setPickfirst(zvcore::existingEntities(*entities));
  return ZV_NORMAL;
}

std::vector<ZvDbObjectId> zvcorePickfirstEntities() {
  std::vector<ZvDbObjectId> ids;
  for (const zvcore::EntityName& name : zvcore::pickfirstEntities())
    ids.push_back(zvcore::idOfEntityName(name));
  return ids;
}

void zvcoreSetPickfirstListener(ZvPickfirstListener newListener) { zvcore::listener = newListener; }

void zvcoreHoldPickfirstForCommand() {
  zvcore::held = !zvcore::pickfirst.empty();
  zvcore::holder = zvcore::currentRun();
}
void zvcoreReleasePickfirstHold() { zvcore::held = false; }
bool zvcorePickfirstHeld() { return zvcore::held; }
