// The objects the Array dialog works on, and the count it shows.
#include "object_selection.h"

#include "resource_ids.h"
#include "resource_library.h"
#include "zvcore_selection.h"
#include "zvdb.h"

namespace zvarray {

namespace {

bool isEmptyName(const zv_name name) { return name[0] == 0 && name[1] == 0; }

// What one entry of a set stands for.
enum class Entry { Gone, OnLockedLayer, Usable };

// Whether the entity's layer is locked; a layer that cannot be opened does not count as
// locked.
bool isLayerLocked(const ZvDbEntity& entity) {
  ZvDbLayerTableRecord* layer = nullptr;
  if (zvdbOpenObject(layer, entity.layerId(), ZvDb::kForRead, false,
                     ZvDbLayerTableRecord::desc()) != ZvDb::kOk) {
    return false;
  }
  const bool locked = layer->isLocked();
  layer->close();
  return locked;
}

// An entity erased since it was selected, or whose creation was undone, is gone: the
// array command leaves it out, so the count must too. One that cannot be opened for
// another reason (open elsewhere) is still in the drawing and stays usable.
Entry examineEntity(const ZvDbObjectId& id) {
  ZvDbEntity* entity = nullptr;
  const ZvDb::Status opened = zvdbOpenObject(entity, id, ZvDb::kForRead, false);
  if (opened == ZvDb::kWasErased || opened == ZvDb::kNotInDatabase) return Entry::Gone;
  if (opened != ZvDb::kOk) return Entry::Usable;
  const bool locked = isLayerLocked(*entity);
  entity->close();
  return locked ? Entry::OnLockedLayer : Entry::Usable;
}

Entry examine(const zv_name entityName) {
  ZvDbObjectId id;
  if (zvdbGetObjectId(id, entityName) != ZvDb::kOk) return Entry::Gone;
  return examineEntity(id);
}

void warnLockedLayerObjects(HWND owner, int removed, int examined) {
  CString text;
  text.Format(loadModuleString(IDS_LOCKED_LAYER_OBJECTS).c_str(), removed, examined);
  showWarning(owner, static_cast<const wchar_t*>(text));
}

}  // namespace

int getPickfirstSelection(ArraySettings& settings) {
  const int result = zvedSSGet(L"_I", nullptr, nullptr, nullptr, settings.selectionSet);
  int length = 0;
  if ((result == ZV_NORMAL || result == ZV_ERROR) &&
      zvedSSLength(settings.selectionSet, &length) == ZV_NORMAL && length >= 1) {
    // The command keeps the pickfirst set for its first plain request; using that up
    // here lets Select objects prompt the user later.
    zv_name held = {0, 0};
    zvedSSGet(nullptr, nullptr, nullptr, nullptr, held);
    if (!isEmptyName(held)) zvedSSFree(held);
  }
  return removeLockedLayerObjects(settings, settings.selectionSet);
}

void clearPickfirst() {
  zv_name none = {0, 0};
  zvedSSSetFirst(none, none);
}

void releaseSelection(ArraySettings& settings) {
  if (!isEmptyName(settings.selectionSet)) zvedSSFree(settings.selectionSet);
  settings.selectionSet[0] = 0;
  settings.selectionSet[1] = 0;
}

int reselectObjects(ArraySettings& settings) {
  clearPickfirst();
  releaseSelection(settings);
  return zvedSSGet(nullptr, nullptr, nullptr, nullptr, settings.selectionSet);
}

// Walks from the last entry down so that removals leave the entries still to be visited
// in place. Entries that name no entity of a live drawing, and erased ones, leave the set
// too, so that the count and the objects the command arrays agree.
int removeLockedLayerObjects(ArraySettings& settings, zv_name set) {
  int length = 0;
  if (zvedSSLength(set, &length) != ZV_NORMAL) return 0;
  if (!zvdbHostApplicationServices()->workingDatabase()) return 0;
  int kept = 0;
  int locked = 0;
  for (int index = length - 1; index >= 0; --index) {
    zv_name entity = {0, 0};
    if (zvedSSName(set, index, entity) != ZV_NORMAL) continue;
    const Entry entry = examine(entity);
    if (entry == Entry::Usable) {
      ++kept;
      continue;
    }
    zvedSSDel(entity, set);
    if (entry == Entry::OnLockedLayer) ++locked;
  }
  if (locked > 0) warnLockedLayerObjects(settings.frameWindow, locked, length);
  return kept;
}

void showSelectionCount(CWnd& dialog, int count) {
  CString text;
  text.Format(loadModuleString(IDS_SELECTION_COUNT).c_str(), count);
  dialog.SetDlgItemText(IDC_SELECTION_COUNT, text);
}

}  // namespace zvarray
