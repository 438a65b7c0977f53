// The drawing database: its objects by handle, layers, model space and undo.
#include "zvdb_database.h"
#include "win32_text_calls.h"
#include <algorithm>
#include <new>
#include "append_failure.h"
#include "database_data.h"
#include "database_header.h"
#include "database_registry.h"

namespace {

// Appends left before the one that fails; negative: none fails (append_failure.h).
long long appendsBeforeFailure = -1;

// Calls visit with every object of class cls that exists and is not erased, in order.
template <class Visit>
void forEachLive(const zvdb::DatabaseData& data, const ZvDbClass* cls, Visit visit) {
  // Goes by slot, which is handle order and so the order of adding. visit must not add objects,
  // since a push_back could move the vector under this loop.
  for (const auto& object : data.objects) {
    if (object && !object->isErased() && object->isKindOf(cls)) visit(*object);
  }
}

// The first object of class cls that exists, is not erased and passes test, or null.
template <class Test>
const ZvDbObject* findLive(const zvdb::DatabaseData& data, const ZvDbClass* cls, Test test) {
  for (const auto& object : data.objects) {
    // The null test must come first: a slot whose creation was rolled back is empty.
    if (object && !object->isErased() && object->isKindOf(cls) && test(*object))
      return object.get();
  }
  return nullptr;
}

std::vector<ZvDbObjectId> liveIds(const zvdb::DatabaseData& data, const ZvDbClass* cls) {
  std::vector<ZvDbObjectId> ids;
  forEachLive(data, cls, [&](const ZvDbObject& object) { ids.push_back(object.objectId()); });
  return ids;
}

bool sameLayerName(const std::wstring& a, const std::wstring& b) {
  // Ordinal comparison that ignores case, so "Walls" and "WALLS" name one layer whatever the
  // user's locale.
  return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                              static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

// Why the log cannot go back to mark now, or kOk.
ZvDb::Status rollbackRefusal(const zvdb::DatabaseData& data, const ZvDbUndoMark& mark) {
  // Tested before the open objects, so a stale mark gives kInvalidMark even while something is
  // open.
  if (!data.undo.isUsable(mark)) return ZvDb::kInvalidMark;
  // An open object would be replaced under its opener's pointer.
  if (data.openObjects > 0) return ZvDb::kObjectsOpen;
  return ZvDb::kOk;
}

}  // namespace

ZvDbDatabase::ZvDbDatabase() : data_(std::make_unique<zvdb::DatabaseData>()) {
  // The serial must be set before any id is checked, as isUsableLayer compares ids with it.
  data_->serial = zvdb::registerDatabase(this);
  ZvDbObjectId zero;
  // The first object added, so layer "0" gets handle 1 (0 objects + 1).
  addLayer(std::make_unique<ZvDbLayerTableRecord>(L"0"), &zero);
  data_->layerZero = zero.handle();
  // A new drawing starts with nothing to undo, not even its own layer "0".
  data_->undo.clear();
}

// The body runs before data_ is destroyed, so a lookup by serial already finds nothing while the
// objects are being freed.
ZvDbDatabase::~ZvDbDatabase() { zvdb::unregisterDatabase(data_->serial); }

unsigned long long ZvDbDatabase::serial() const { return data_->serial; }

zvdb::DatabaseData& zvdb::DatabaseData::of(ZvDbDatabase& database) { return *database.data_; }
const zvdb::DatabaseData& zvdb::DatabaseData::of(const ZvDbDatabase& database) {
  return *database.data_;
}

zvdb::DrawingHeader& zvdbDatabaseHeader(ZvDbDatabase& database) {
  return zvdb::DatabaseData::of(database).header;
}
const zvdb::DrawingHeader& zvdbDatabaseHeader(const ZvDbDatabase& database) {
  return zvdb::DatabaseData::of(database).header;
}

ZvGePoint2d ZvDbDatabase::limmin() const {
  return {data_->header.limmin[0], data_->header.limmin[1]};
}
ZvGePoint2d ZvDbDatabase::limmax() const {
  return {data_->header.limmax[0], data_->header.limmax[1]};
}
// Makes no undo record of its own; the header as a whole goes to the log in beginUndoMark and in
// the rollback calls.
void ZvDbDatabase::setLimmin(const ZvGePoint2d& point) {
  data_->header.limmin[0] = point.x;
  data_->header.limmin[1] = point.y;
}
void ZvDbDatabase::setLimmax(const ZvGePoint2d& point) {
  data_->header.limmax[0] = point.x;
  data_->header.limmax[1] = point.y;
}

// Null both for a handle never given out and for an emptied slot; open tells the two apart with
// isIssuedHandle. Erased objects are still returned, so callers test for that themselves.
ZvDbObject* ZvDbDatabase::find(unsigned long long handle) const {
  if (!isIssuedHandle(handle)) return nullptr;
  return data_->objects[handle - 1].get();
}

bool ZvDbDatabase::isIssuedHandle(unsigned long long handle) const {
  // Refusing 0 also keeps handle - 1 from wrapping around. With 2 slots, handles 1 and 2 are
  // issued and 3 is not.
  return handle >= 1 && handle <= data_->objects.size();
}

void zvdbFailAppendAfter(long long appends) { appendsBeforeFailure = appends; }

ZvDb::Status ZvDbDatabase::addObject(std::unique_ptr<ZvDbObject> object, ZvDbObjectId* id) {
  // With 2 set, two additions succeed and the third throws. That one leaves the counter at -1, so
  // later additions work again. Layers count as well as entities, and the throw comes before
  // anything in the database changes.
  if (appendsBeforeFailure >= 0 && appendsBeforeFailure-- == 0) throw std::bad_alloc();
  object->database_ = this;
  // The handle is the current size plus one, so the push_back below puts the object at
  // objects[handle - 1], where find looks.
  object->handle_ = data_->objects.size() + 1;
  if (id) *id = object->objectId();
  // Must come before the push_back, which moves the object away and leaves the pointer null.
  data_->undo.recordCreated(object->handle_);
  data_->objects.push_back(std::move(object));
  return ZvDb::kOk;
}

// Takes ownership even when it refuses: the entity is then destroyed with the parameter, and the
// id stays null.
ZvDb::Status ZvDbDatabase::appendEntity(std::unique_ptr<ZvDbEntity> entity, ZvDbObjectId* id) {
  if (id) id->setNull();
  // An entity that already has a database is refused, as addObject would overwrite its owner and
  // handle.
  if (!entity || entity->database()) return ZvDb::kInvalidInput;
  if (ZvDb::Status status = entity->checkGeometry()) return status;
  // A null layer falls back to layer "0" before the check below, which would refuse a null id.
  if (entity->layerId().isNull()) entity->setLayer(layerZeroId());
  if (!isUsableLayer(entity->layerId())) return ZvDb::kInvalidInput;
  return addObject(std::move(entity), id);
}

std::vector<ZvDbObjectId> ZvDbDatabase::entityIds() const {
  return liveIds(*data_, ZvDbEntity::desc());
}

// Leaves min and max untouched and returns false when there is no live entity.
bool ZvDbDatabase::extents(ZvGePoint3d& min, ZvGePoint3d& max) const {
  bool any = false;
  forEachLive(*data_, ZvDbEntity::desc(), [&](const ZvDbObject& object) {
    ZvGePoint3d low, high;
    static_cast<const ZvDbEntity&>(object).extents(low, high);
    // The first box is taken as it is. Merging it with a zero start would stretch a lone box from
    // 5 to 7 into one from 0 to 7.
    if (!any) {
      min = low, max = high, any = true;
      return;
    }
    min = {std::min(min.x, low.x), std::min(min.y, low.y), std::min(min.z, low.z)};
    max = {std::max(max.x, high.x), std::max(max.y, high.y), std::max(max.z, high.z)};
  });
  return any;
}

ZvDb::Status ZvDbDatabase::addLayer(std::unique_ptr<ZvDbLayerTableRecord> layer, ZvDbObjectId* id) {
  if (id) id->setNull();
  if (!layer || layer->database()) return ZvDb::kInvalidInput;
  if (!ZvDbLayerTableRecord::isUsableName(layer->name()) ||
      !ZvDbLayerTableRecord::isUsableColor(layer->colorIndex())) {
    return ZvDb::kInvalidInput;
  }
  // layerId skips erased layers, so the name of an erased layer can be used again, while a name
  // differing only in case is a duplicate.
  if (!layerId(layer->name()).isNull()) return ZvDb::kDuplicateName;
  return addObject(std::move(layer), id);
}

ZvDbObjectId ZvDbDatabase::layerId(const std::wstring& name) const {
  const ZvDbObject* layer =
      findLive(*data_, ZvDbLayerTableRecord::desc(), [&](const ZvDbObject& object) {
        return sameLayerName(static_cast<const ZvDbLayerTableRecord&>(object).name(), name);
      });
  return layer ? layer->objectId() : ZvDbObjectId();
}

ZvDbObjectId ZvDbDatabase::layerZeroId() const { return {data_->serial, data_->layerZero}; }

std::vector<ZvDbObjectId> ZvDbDatabase::layerIds() const {
  return liveIds(*data_, ZvDbLayerTableRecord::desc());
}

bool ZvDbDatabase::isUsableLayer(const ZvDbObjectId& id) const {
  // Each database counts handles from 1, so the handle of a foreign id could match an unrelated
  // object here.
  if (id.databaseSerial() != data_->serial) return false;
  const ZvDbObject* object = find(id.handle());
  return object && !object->isErased() && object->isKindOf(ZvDbLayerTableRecord::desc());
}

// Erased entities count too, since open can still hand them out with openErased and they still
// refer to their layer.
bool ZvDbDatabase::isLayerInUse(const ZvDbObjectId& id) const {
  return std::any_of(data_->objects.begin(), data_->objects.end(), [&](const auto& object) {
    return object && object->isKindOf(ZvDbEntity::desc()) &&
           static_cast<const ZvDbEntity&>(*object).layerId() == id;
  });
}

// Allows one writer or several readers, never both. The order of the tests decides which status is
// reported, and object is set only on kOk.
ZvDb::Status ZvDbDatabase::open(ZvDbObject*& object, unsigned long long handle, ZvDb::OpenMode mode,
                                bool openErased, const ZvDbClass* cls) {
  ZvDbObject* found = find(handle);
  // An issued handle with an empty slot gives kNotInDatabase; a handle never given out gives
  // kUnknownObject.
  if (!found) return isIssuedHandle(handle) ? ZvDb::kNotInDatabase : ZvDb::kUnknownObject;
  if (found->erased_ && !openErased) return ZvDb::kWasErased;
  if (cls && !found->isKindOf(cls)) return ZvDb::kWrongClass;
  if (found->writer_) return ZvDb::kAlreadyOpenForWrite;
  if (mode == ZvDb::kForWrite) {
    if (found->readers_ > 0) return ZvDb::kAlreadyOpenForRead;
    // The snapshot must be taken before the caller can change the object. If it throws, neither
    // writer_ nor openObjects has changed yet.
    data_->undo.beginWrite(handle, found->snapshot());
    found->writer_ = true;
  } else {
    ++found->readers_;
  }
  // Counts opens, not objects: one object with two readers adds 2, and each needs its own close
  // before a rollback is allowed.
  ++data_->openObjects;
  object = found;
  return ZvDb::kOk;
}

ZvDb::Status ZvDbDatabase::close(ZvDbObject& object) {
  // A writer excludes readers, so at most one of the two branches can apply.
  if (object.writer_) {
    object.writer_ = false;
    data_->undo.endWrite(object.handle_);
  } else if (object.readers_ > 0) {
    --object.readers_;
  } else {
    // Returns before the decrement, so a surplus close cannot bring openObjects below the real
    // number of opens.
    return ZvDb::kNotOpen;
  }
  --data_->openObjects;
  return ZvDb::kOk;
}

ZvDbUndoMark ZvDbDatabase::beginUndoMark() { return data_->undo.mark(data_->header); }

ZvDb::Status ZvDbDatabase::rollbackTo(const ZvDbUndoMark& mark) {
  if (ZvDb::Status refusal = rollbackRefusal(*data_, mark)) return refusal;
  data_->undo.rollBack(mark, swapper(), data_->header);
  return ZvDb::kOk;
}

// Refused in the same cases as rollbackTo, because it also swaps objects in their slots.
ZvDb::Status ZvDbDatabase::abandonTo(const ZvDbUndoMark& mark) {
  if (ZvDb::Status refusal = rollbackRefusal(*data_, mark)) return refusal;
  data_->undo.abandon(mark, swapper(), data_->header);
  return ZvDb::kOk;
}

bool ZvDbDatabase::canRedoRollback() const { return data_->undo.canRedo(); }

ZvDb::Status ZvDbDatabase::redoRollback() {
  if (!data_->undo.canRedo()) return ZvDb::kInvalidMark;
  // Redoing swaps objects too, so it needs everything closed, just as a rollback does.
  if (data_->openObjects > 0) return ZvDb::kObjectsOpen;
  data_->undo.redo(swapper(), data_->header);
  return ZvDb::kOk;
}

std::function<std::unique_ptr<ZvDbObject>(unsigned long long, std::unique_ptr<ZvDbObject>)>
ZvDbDatabase::swapper() {
  // Puts the given object into the handle's slot and returns what was there. Passing null empties
  // the slot but keeps the vector's length, so no handle is issued twice. The handle must be an
  // issued one, as it is not checked, and the function must not outlive this database.
  return [this](unsigned long long handle, std::unique_ptr<ZvDbObject> object) {
    data_->objects[handle - 1].swap(object);
    return object;
  };
}

void ZvDbDatabase::clearUndoLog() { data_->undo.clear(); }

size_t ZvDbDatabase::undoRecordCount() const { return data_->undo.size(); }
