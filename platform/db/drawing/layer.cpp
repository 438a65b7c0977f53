// Layer table records: name, colour, and the off, frozen and locked states.
#include "zvdb_database.h"

ZVDB_DEFINE_MEMBERS(ZvDbLayerTableRecord, ZvDbObject)

bool ZvDbLayerTableRecord::isUsableName(const std::wstring& name) {
  if (name.empty() || name.size() > 255) return false;
  for (wchar_t c : name) {
    if (c < 0x20 || std::wstring_view(L"<>/\\\":;?*|=`").find(c) != std::wstring_view::npos) {
      return false;
    }
  }
  return true;
}

ZvDb::Status ZvDbLayerTableRecord::setName(std::wstring name) {
  if (ZvDb::Status status = checkWritable()) return status;
  if (!isUsableName(name)) return ZvDb::kInvalidInput;
  if (ZvDbDatabase* db = database()) {
    if (objectId() == db->layerZeroId()) return name == name_ ? ZvDb::kOk : ZvDb::kInvalidInput;
    ZvDbObjectId holder = db->layerId(name);
    if (!holder.isNull() && holder != objectId()) return ZvDb::kDuplicateName;
  }
  name_ = std::move(name);
  return ZvDb::kOk;
}

ZvDb::Status ZvDbLayerTableRecord::setColorIndex(int color) {
  return assign(color_, color, isUsableColor(color));
}

ZvDb::Status ZvDbLayerTableRecord::setIsOff(bool off) { return assign(off_, off); }
ZvDb::Status ZvDbLayerTableRecord::setIsFrozen(bool frozen) { return assign(frozen_, frozen); }
ZvDb::Status ZvDbLayerTableRecord::setIsLocked(bool locked) { return assign(locked_, locked); }

// Layer "0" always exists, an entity never points at an erased layer, and no two layers
// that are not erased share a name.
ZvDb::Status ZvDbLayerTableRecord::checkEraseChange(bool erasing) const {
  ZvDbDatabase* db = database();
  if (!erasing) return db->layerId(name_).isNull() ? ZvDb::kOk : ZvDb::kDuplicateName;
  if (objectId() == db->layerZeroId()) return ZvDb::kInvalidInput;
  return db->isLayerInUse(objectId()) ? ZvDb::kInUse : ZvDb::kOk;
}

std::unique_ptr<ZvDbObject> ZvDbLayerTableRecord::duplicate() const {
  return std::make_unique<ZvDbLayerTableRecord>(*this);
}
