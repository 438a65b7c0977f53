// Selecting the objects of an array and taking them out of the drawing.
#include "array_selection.h"
#include <string>
#include "command_refusal.h"
#include "zvcore_input.h"
#include "zvcore_selection.h"
#include "zvdb_layer.h"
#include "zvdb_open.h"

namespace zvengine {

namespace {

// Frees the selection set on every way out.
class SelectionSet {
 public:
  SelectionSet() = default;
  // Copying is forbidden because two holders of one name would both free the same set.
  SelectionSet(const SelectionSet&) = delete;
  SelectionSet& operator=(const SelectionSet&) = delete;
  ~SelectionSet() {
    // Two zeros are the initial name and mean that no set was ever received, so there is nothing
    // to free.
    if (name_[0] != 0 || name_[1] != 0) zvedSSFree(name_);
  }
  long long* name() { return name_; }

 private:
  zv_name name_ = {0, 0};
};

std::vector<ZvDbObjectId> idsInSet(SelectionSet& set) {
  std::vector<ZvDbObjectId> ids;
  int length = 0;
  // A set whose length cannot be read gives an empty list, which selectArraySource then refuses as
  // having nothing to array.
  if (zvedSSLength(set.name(), &length) != ZV_NORMAL) return ids;
  for (int index = 0; index < length; ++index) {
    zv_name entity = {0, 0};
    ZvDbObjectId id;
    if (zvedSSName(set.name(), index, entity) == ZV_NORMAL &&
        zvdbGetObjectId(id, entity) == ZvDb::kOk) {
      ids.push_back(id);
    }
  }
  return ids;
}

bool isOnLockedLayer(const ZvDbEntity& entity) {
  ZvDbLayerTableRecord* layer = nullptr;
  // A layer that cannot be opened counts as not locked, so its object stays in the array.
  if (zvdbOpenObject(layer, entity.layerId(), ZvDb::kForRead) != ZvDb::kOk) return false;
  const bool locked = layer->isLocked();
  layer->close();
  return locked;
}

// What became of the selected objects that are not arrayed.
struct LeftOut {
  // The first two counts only lead to messages while the other objects are arrayed; openForWrite
  // ends the command.
  int locked = 0;
  int unavailable = 0;
  // Held open for write elsewhere: their state cannot be read, so no array is made.
  int openForWrite = 0;
};

void reportLeftOut(const LeftOut& leftOut) {
  if (leftOut.locked > 0) {
    zvedPrompt(
        (std::to_wstring(leftOut.locked) + L" object(s) on a locked layer left out of the array.\n")
            .c_str());
  }
  if (leftOut.unavailable > 0) {
    zvedPrompt((std::to_wstring(leftOut.unavailable) +
                L" object(s) no longer in the drawing left out of the array.\n")
                   .c_str());
  }
}

// Puts each object in exactly one place: the source or one of the three counts. The early returns
// skip close() because the open failed and there is nothing to close.
void takeObject(const ZvDbObjectId& id, ArraySource& source, LeftOut& leftOut) {
  ZvDbEntity* entity = nullptr;
  const ZvDb::Status opened = zvdbOpenObject(entity, id, ZvDb::kForRead);
  if (opened == ZvDb::kAlreadyOpenForWrite) {
    ++leftOut.openForWrite;
    return;
  }
  if (opened != ZvDb::kOk) {
    ++leftOut.unavailable;
    return;
  }
  if (isOnLockedLayer(*entity)) {
    ++leftOut.locked;
  } else {
    // The detached copy lets the drawing's object be closed at once, before the remaining prompts.
    // The reference point is overwritten each time, so the last object taken decides it: if the
    // last one selected is on a locked layer, the one before it counts.
    source.objects.push_back(entity->copy());
    source.lastReferencePoint = entity->referencePoint();
  }
  entity->close();
}

}  // namespace

int selectArraySource(ArraySource& source) {
  SelectionSet set;
  const int selected = zvedSSGet(nullptr, nullptr, nullptr, nullptr, set.name());
  if (selected == ZV_CANCEL) return ZV_CANCEL;
  if (selected != ZV_NORMAL) {
    refuseCommand(L"No objects selected; nothing to array.");
    return ZV_ERROR;
  }
  LeftOut leftOut;
  // The whole set is gone through before anything is judged, so the refusal below can give the
  // full number of objects open for write.
  for (const ZvDbObjectId& id : idsInSet(set)) takeObject(id, source, leftOut);
  if (leftOut.openForWrite > 0) {
    refuseCommand(std::to_wstring(leftOut.openForWrite) +
                  L" selected object(s) open for write elsewhere cannot be arrayed; nothing "
                  L"was made.");
    return ZV_ERROR;
  }
  // Comes after the open-for-write refusal, so objects are reported as left out only when that
  // refusal has not already ended the command, and before the empty check, so the user sees why
  // nothing remained.
  reportLeftOut(leftOut);
  if (source.objects.empty()) {
    refuseCommand(L"None of the selected objects can be arrayed; nothing was made.");
    return ZV_ERROR;
  }
  return ZV_NORMAL;
}

}  // namespace zvengine
