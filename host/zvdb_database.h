// A drawing: its header (units, angles, limits), layer table and model-space entities,
// with an undo log under every change.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "zvdb_entity.h"
#include "zvdb_layer.h"

namespace zvdb {
struct DatabaseData;
}  // namespace zvdb

// A place in a database's undo log. Rolling back to it undoes every change made since
// it was taken; it stays usable for further rollbacks until the log goes back behind
// it or is cleared.
struct ZvDbUndoMark {
  unsigned long long serial = 0;
  size_t position = 0;
};

class ZV_DB_API ZvDbDatabase {
 public:
  // A new drawing: the default header and layer "0".
  ZvDbDatabase();
  ~ZvDbDatabase();
  ZvDbDatabase(const ZvDbDatabase&) = delete;
  ZvDbDatabase& operator=(const ZvDbDatabase&) = delete;

  // The number that the ids and entity names of this database carry.
  unsigned long long serial() const;

  ZvGePoint2d limmin() const;
  ZvGePoint2d limmax() const;
  void setLimmin(const ZvGePoint2d& point);
  void setLimmax(const ZvGePoint2d& point);

  // Takes the entity into model space, closed; a null layer becomes layer "0". The
  // entity must have usable geometry and a layer of this database.
  ZvDb::Status appendEntity(std::unique_ptr<ZvDbEntity> entity, ZvDbObjectId* id = nullptr);
  // Model space in drawing order, erased entities left out.
  std::vector<ZvDbObjectId> entityIds() const;
  // The box around every entity that is not erased; false when there is none.
  bool extents(ZvGePoint3d& min, ZvGePoint3d& max) const;

  // Adds a layer under a usable name that no layer has yet.
  ZvDb::Status addLayer(std::unique_ptr<ZvDbLayerTableRecord> layer, ZvDbObjectId* id = nullptr);
  // The layer of that name (without case), erased layers left out; null when none.
  ZvDbObjectId layerId(const std::wstring& name) const;
  ZvDbObjectId layerZeroId() const;
  // The layer table in order, erased layers left out.
  std::vector<ZvDbObjectId> layerIds() const;
  // A layer of this database that is not erased.
  bool isUsableLayer(const ZvDbObjectId& id) const;
  // Whether the database has given out this handle (its object may be gone since).
  bool isIssuedHandle(unsigned long long handle) const;
  // Whether an entity (erased or not) is on the layer.
  bool isLayerInUse(const ZvDbObjectId& id) const;

  // Undo. Every change is recorded: a creation when it happens, a change made while
  // open for write when the object is closed. Take a mark, change the drawing, then
  // either keep the changes or roll back to the mark. Keeping them (ending a
  // transaction) needs no call: the records stay, so that an earlier mark (an UNDO
  // group) can still go back past them. Rolling back restores the drawing exactly:
  // created objects are gone (their ids open as kNotInDatabase), changed and erased ones
  // are as they were under the same ids, the header is as it was at the mark. Refused
  // with kObjectsOpen while any object is open. The log keeps its records until
  // clearUndoLog.
  ZvDbUndoMark beginUndoMark();
  ZvDb::Status rollbackTo(const ZvDbUndoMark& mark);
  // Rolls back as rollbackTo does and forgets the mark itself, for changes that are given
  // up (an aborted transaction): the log is as it was before the mark was taken, the mark
  // is no longer usable, and there is nothing to redo.
  ZvDb::Status abandonTo(const ZvDbUndoMark& mark);
  // Redo: brings back what the last rollback undid, exactly, as long as nothing has
  // changed since (any change ends it). Rollbacks stack: redo goes back through them
  // newest first. kInvalidMark when there is nothing to redo.
  bool canRedoRollback() const;
  ZvDb::Status redoRollback();
  // Forgets every record; every mark becomes unusable.
  void clearUndoLog();
  size_t undoRecordCount() const;

 private:
  friend class ZvDbObject;
  // The database's own code reaches what it holds (its header) through DatabaseData::of.
  friend struct zvdb::DatabaseData;
  friend ZvDb::Status zvdbOpenObjectOfClass(ZvDbObject*&, const ZvDbObjectId&, ZvDb::OpenMode, bool,
                                            const ZvDbClass*);
  ZvDb::Status open(ZvDbObject*& object, unsigned long long handle, ZvDb::OpenMode mode,
                    bool openErased, const ZvDbClass* cls);
  ZvDb::Status close(ZvDbObject& object);
  ZvDb::Status addObject(std::unique_ptr<ZvDbObject> object, ZvDbObjectId* id);
  ZvDbObject* find(unsigned long long handle) const;
  // How the undo log puts objects back: by handle, handing back the one replaced.
  std::function<std::unique_ptr<ZvDbObject>(unsigned long long, std::unique_ptr<ZvDbObject>)>
  swapper();

  std::unique_ptr<zvdb::DatabaseData> data_;
};

// The database that has this serial number while it exists, or null.
ZV_DB_API ZvDbDatabase* zvdbDatabaseOfSerial(unsigned long long serial);
