// zvedSSGet: a new selection set by mode (pickfirst, everything, last) or chosen by
// the user; a plain request while a command holds the pickfirst set takes that set.
#include <string>
#include "names.h"
#include "drawing_entities.h"
#include "interactive_selection.h"
#include "pickfirst.h"
#include "zvcore_host.h"
#include "zvcore_selection.h"

namespace {

using zvcore::EntityList;

// The entities a mode names; false for a mode the host does not know.
bool entitiesOfMode(const std::wstring& mode, EntityList& entities) {
  if (zvcore::sameName(mode, L"I")) {
    entities = zvcore::existingEntities(zvcore::pickfirstEntities());
  } else if (zvcore::sameName(mode, L"X")) {
    entities = zvcore::entityNamesOf(zvcore::workingEntityIds(zvcore::EntityScope::Everything));
  } else if (zvcore::sameName(mode, L"L")) {
    const std::vector<ZvDbObjectId> ids = zvcore::workingEntityIds(zvcore::EntityScope::Everything);
    if (!ids.empty()) entities.push_back(zvcore::entityNameOf(ids.back()));
  } else {
    return false;
  }
  return true;
}

// The user's choice, or the held pickfirst set without a prompt.
int chooseEntities(EntityList& entities) {
  if (zvcore::takeHeldPickfirst(entities)) {
    entities = zvcore::existingEntities(entities);
    if (!entities.empty()) return ZV_NORMAL;
  }
  zvcore::InteractiveSelection selection;
  const int code = selection.run();
  entities = selection.selected();
  return code;
}

int makeSet(const EntityList& entities, zv_name set) {
  if (entities.empty()) return ZV_ERROR;
  zvcore::SelectionSets& sets = zvcore::SelectionSets::instance();
  sets.create(entities, set);
  sets.rememberPrevious(entities);
  return ZV_NORMAL;
}

}  // namespace

int zvedSSGet(const wchar_t* mode, const void*, const void*, const struct resbuf*, zv_name set) {
  if (!set) return ZV_ERROR;
  set[0] = set[1] = 0;
  EntityList entities;
  if (mode && *mode) {
    const std::wstring name = mode[0] == L'_' ? mode + 1 : mode;
    if (!entitiesOfMode(name, entities)) {
      zvcoreReportProblem(
          (L"zvedSSGet: unknown selection mode \"" + std::wstring(mode) + L"\".").c_str());
      return ZV_ERROR;
    }
    return makeSet(entities, set);
  }
  const int code = chooseEntities(entities);
  return code == ZV_NORMAL ? makeSet(entities, set) : code;
}
