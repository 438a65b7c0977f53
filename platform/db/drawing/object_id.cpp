// Entity names to object ids and back: a name's words are the database serial and the
// object's handle.
#include "zvdb_database.h"

ZvDb::Status zvdbGetObjectId(ZvDbObjectId& id, const zv_name ename) {
  id.setNull();
  auto serial = static_cast<unsigned long long>(ename[0]);
  auto handle = static_cast<unsigned long long>(ename[1]);
  ZvDbDatabase* database = zvdbDatabaseOfSerial(serial);
  if (!database || handle == 0 || !database->isIssuedHandle(handle)) return ZvDb::kUnknownObject;
  id = ZvDbObjectId(serial, handle);
  return ZvDb::kOk;
}

ZvDb::Status zvdbGetEntityName(zv_name ename, const ZvDbObjectId& id) {
  ename[0] = ename[1] = 0;
  if (id.isNull()) return ZvDb::kNullObjectId;
  ename[0] = static_cast<long long>(id.databaseSerial());
  ename[1] = static_cast<long long>(id.handle());
  return ZvDb::kOk;
}
