// Opening database objects by id, for read or for write, as the class the caller expects.
#pragma once
#include "zvdb_database.h"

// Opens the object as an object of class cls (or a class below it; null: any class).
// Fails with kWasErased for an erased object unless openErased, kNotInDatabase when its
// creation was rolled back, kWrongClass, or kAlreadyOpenFor* when the open would clash
// (many readers or one writer). object is null unless the result is kOk.
ZV_DB_API ZvDb::Status zvdbOpenObjectOfClass(ZvDbObject*& object, const ZvDbObjectId& id,
                                             ZvDb::OpenMode mode, bool openErased,
                                             const ZvDbClass* cls);

// Opens the object as a T (ZvDbObject, ZvDbEntity, ZvDbLayerTableRecord, ...), and with a
// filter also as an object of that class.
template <class T>
ZvDb::Status zvdbOpenObject(T*& object, const ZvDbObjectId& id, ZvDb::OpenMode mode,
                            bool openErased = false, const ZvDbClass* filter = nullptr) {
  object = nullptr;
  // The narrower of the two classes decides; unrelated classes match nothing.
  const ZvDbClass* cls = T::desc();
  if (filter && filter->isDerivedFrom(cls)) {
    cls = filter;
  } else if (filter && !cls->isDerivedFrom(filter)) {
    return ZvDb::kWrongClass;
  }
  ZvDbObject* opened = nullptr;
  ZvDb::Status status = zvdbOpenObjectOfClass(opened, id, mode, openErased, cls);
  object = static_cast<T*>(opened);
  return status;
}
