// Opening an object by id: finds its database and lets the database check the open.
#include "zvdb_open.h"

ZvDb::Status zvdbOpenObjectOfClass(ZvDbObject*& object, const ZvDbObjectId& id, ZvDb::OpenMode mode,
                                   bool openErased, const ZvDbClass* cls) {
  object = nullptr;
  if (id.isNull()) return ZvDb::kNullObjectId;
  ZvDbDatabase* database = zvdbDatabaseOfSerial(id.databaseSerial());
  if (!database) return ZvDb::kUnknownObject;
  return database->open(object, id.handle(), mode, openErased, cls);
}
