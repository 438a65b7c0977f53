// ERASE and SELECT over "Select objects:" (or the pickfirst set), and UNDO and REDO.
#include <string>
#include "command_line.h"
#include "drawing_changes.h"
#include "drawing_commands.h"
#include "pickfirst.h"
#include "selection_sets.h"
#include "zvcore_documents.h"
#include "zvcore_selection.h"
#include "zvdb_layer.h"
#include "zvdb_open.h"

namespace zvcore {

namespace {

// A selection made by the user, freed on every way out.
class UserSelection {
 public:
  UserSelection() : code_(zvedSSGet(nullptr, nullptr, nullptr, nullptr, name_)) {}
  UserSelection(const UserSelection&) = delete;
  UserSelection& operator=(const UserSelection&) = delete;
  ~UserSelection() {
    if (code_ == ZV_NORMAL) zvedSSFree(name_);
  }
  bool made() const { return code_ == ZV_NORMAL; }
  const long long* name() const { return name_; }
  EntityList entities() const {
    const EntityList* entities = made() ? SelectionSets::instance().find(name_) : nullptr;
    return entities ? *entities : EntityList{};
  }

 private:
  zv_name name_ = {0, 0};
  int code_;
};

bool isOnLockedLayer(const ZvDbObjectId& id) {
  ZvDbEntity* entity = nullptr;
  if (zvdbOpenObject(entity, id, ZvDb::kForRead) != ZvDb::kOk) return false;
  ZvDbLayerTableRecord* layer = nullptr;
  const bool locked =
      zvdbOpenObject(layer, entity->layerId(), ZvDb::kForRead) == ZvDb::kOk && layer->isLocked();
  if (layer) layer->close();
  entity->close();
  return locked;
}

}  // namespace

void eraseCommand() {
  const UserSelection selection;
  if (!selection.made()) return;
  int locked = 0, openElsewhere = 0;
  for (const EntityName& name : selection.entities()) {
    const ZvDbObjectId id = idOfEntityName(name);
    if (isOnLockedLayer(id)) {
      ++locked;
    } else if (!eraseFromDrawing(id)) {
      // The selection holds only objects in the drawing: one that cannot be opened for
      // write is held open by someone else.
      ++openElsewhere;
    }
  }
  if (locked > 0)
    CommandLine::instance().message(std::to_wstring(locked) + L" object(s) on a locked layer.");
  if (openElsewhere > 0) {
    CommandLine::instance().message(std::to_wstring(openElsewhere) +
                                    L" object(s) open elsewhere were not erased.");
  }
  // Grips stay only on what is still there.
  prunePickfirst();
}

void selectCommand() {
  const UserSelection selection;
  if (selection.made()) zvedSSSetFirst(selection.name(), nullptr);
}

void undoCommand() { zvcoreUndo(); }

void redoCommand() { zvcoreRedo(); }

}  // namespace zvcore
