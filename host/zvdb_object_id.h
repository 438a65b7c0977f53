// Object ids and entity names of the drawing database, the status codes of its calls,
// and the conversion between names (as selection sets carry them) and ids.
#pragma once
#include "zvcore_result.h"
#include "zvexport.h"

namespace ZvDb {

// Results of the database's calls; 0 is success.
enum Status {
  kOk = 0,
  kNullObjectId,         // the id is null
  kUnknownObject,        // no such database or handle
  kNotInDatabase,        // the object's creation was rolled back, or it was never added
  kWasErased,            // the object is erased (open it with openErased to see it)
  kWrongClass,           // the object is not of the class asked for
  kAlreadyOpenForRead,   // open for write refused: readers hold it
  kAlreadyOpenForWrite,  // refused: a writer holds it
  kNotOpen,              // close without an open
  kNotOpenForWrite,      // a change to an object that is open only for read
  kInvalidInput,         // a value out of range, an unusable name
  kDuplicateName,        // a layer of that name exists
  kInUse,                // the object is still referred to (a layer with entities)
  kObjectsOpen,          // rollback refused while objects are open
  kInvalidMark,          // the undo mark is not in the log any more
  kFileError,            // a file could not be read or written
  kInvalidDxf            // a file is not DXF that the drawing can read
};

enum OpenMode { kForRead = 0, kForWrite = 1 };

}  // namespace ZvDb

// Names one object of one database: the database's serial number and the object's
// handle. Handles are never reused within a database, so an id stays valid (or fails
// cleanly) however the drawing changes; ids of a destroyed database fail to open.
class ZvDbObjectId {
 public:
  ZvDbObjectId() = default;
  ZvDbObjectId(unsigned long long database, unsigned long long handle)
      : database_(database), handle_(handle) {}

  bool isNull() const { return handle_ == 0; }
  void setNull() { database_ = 0, handle_ = 0; }
  unsigned long long databaseSerial() const { return database_; }
  unsigned long long handle() const { return handle_; }
  bool operator==(const ZvDbObjectId&) const = default;

 private:
  unsigned long long database_ = 0;
  unsigned long long handle_ = 0;
};

// The id of the entity a selection set names. kUnknownObject (and id null) for a name
// that no live database issued.
ZV_DB_API ZvDb::Status zvdbGetObjectId(ZvDbObjectId& id, const zv_name ename);
// The entity name of an id: the words a selection set stores. kNullObjectId for null.
ZV_DB_API ZvDb::Status zvdbGetEntityName(zv_name ename, const ZvDbObjectId& id);
