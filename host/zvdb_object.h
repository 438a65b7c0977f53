// The root of the drawing database's objects: identity, erased state, open and close.
#pragma once
#include <memory>
#include <utility>
#include "zvdb_class.h"
#include "zvdb_object_id.h"

class ZvDbDatabase;

// An object lives either on its own (new, not yet added: freely changed) or in a
// database, where it is reached only through zvdbOpenObject and changed only while
// open for write. Every change made while open for write is recorded when the object
// is closed, so the database can roll it back.
class ZV_DB_API ZvDbObject {
 public:
  virtual ~ZvDbObject();
  static const ZvDbClass* desc();
  virtual const ZvDbClass* isA() const;
  bool isKindOf(const ZvDbClass* cls) const { return isA()->isDerivedFrom(cls); }

  ZvDbObjectId objectId() const;
  ZvDbDatabase* database() const { return database_; }

  bool isErased() const { return erased_; }
  // Erases (or, with false, unerases) an object that is open for write.
  ZvDb::Status erase(bool erasing = true);

  bool isReadEnabled() const { return readers_ > 0 || writer_; }
  bool isWriteEnabled() const { return writer_; }
  // Ends one open: a writer's changes are recorded in the undo log.
  ZvDb::Status close();

 protected:
  ZvDbObject() = default;
  // A copy stands on its own: no database, not erased, not open.
  ZvDbObject(const ZvDbObject&) {}
  ZvDbObject& operator=(const ZvDbObject&) = delete;

  // kOk when the object may change now: on its own, or open for write.
  ZvDb::Status checkWritable() const;
  // Stores value in field when the object may change and the value is usable.
  template <class T>
  ZvDb::Status assign(T& field, T value, bool usable = true) {
    if (ZvDb::Status status = checkWritable()) return status;
    if (!usable) return ZvDb::kInvalidInput;
    field = std::move(value);
    return ZvDb::kOk;
  }
  // Whether the object may be erased or unerased now (layers refuse while entities use
  // them, or while another layer has their name).
  virtual ZvDb::Status checkEraseChange(bool /*erasing*/) const { return ZvDb::kOk; }
  // A copy of the object's own values, on its own.
  virtual std::unique_ptr<ZvDbObject> duplicate() const = 0;

 private:
  friend class ZvDbDatabase;
  // A copy with the identity and erased state too (not the open state), for the undo log.
  std::unique_ptr<ZvDbObject> snapshot() const;

  ZvDbDatabase* database_ = nullptr;
  unsigned long long handle_ = 0;
  bool erased_ = false;
  bool writer_ = false;
  int readers_ = 0;
};
