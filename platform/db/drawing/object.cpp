// The root database object: identity, erasing, and the end of an open.
#include "zvdb_database.h"

// Gives database objects their identity, write check and erased state. An object outside a
// database can be changed freely but neither erased nor closed; one inside needs a writer for
// changes.
ZVDB_DEFINE_ROOT_CLASS(ZvDbObject)

ZvDbObject::~ZvDbObject() = default;

ZvDbObjectId ZvDbObject::objectId() const {
  if (!database_) return {};
  return {database_->serial(), handle_};
}

ZvDb::Status ZvDbObject::checkWritable() const {
  return !database_ || writer_ ? ZvDb::kOk : ZvDb::kNotOpenForWrite;
}

ZvDb::Status ZvDbObject::erase(bool erasing) {
  if (!database_) return ZvDb::kNotInDatabase;
  if (ZvDb::Status status = checkWritable()) return status;
  // Must come before checkEraseChange: a layer that is not erased would otherwise meet its own
  // name as a duplicate.
  if (erasing == erased_) return ZvDb::kOk;
  if (ZvDb::Status status = checkEraseChange(erasing)) return status;
  erased_ = erasing;
  return ZvDb::kOk;
}

ZvDb::Status ZvDbObject::close() {
  if (!database_) return ZvDb::kNotOpen;
  return database_->close(*this);
}

std::unique_ptr<ZvDbObject> ZvDbObject::snapshot() const {
  std::unique_ptr<ZvDbObject> copy = duplicate();
  copy->database_ = database_;
  copy->handle_ = handle_;
  copy->erased_ = erased_;
  return copy;
}
