// What a drawing database holds, behind ZvDbDatabase.
#pragma once
#include <memory>
#include <vector>
#include "drawing_header.h"
#include "undo_log.h"
#include "zvdb_object.h"

namespace zvdb {

struct DatabaseData {
  // What the database holds, for the database's own code that is not its member.
  static DatabaseData& of(ZvDbDatabase& database);
  static const DatabaseData& of(const ZvDbDatabase& database);

  unsigned long long serial = 0;
  DrawingHeader header;
  // The object of handle h is objects[h - 1]; null once its creation was rolled back.
  std::vector<std::unique_ptr<ZvDbObject>> objects;
  UndoLog undo;
  int openObjects = 0;
  unsigned long long layerZero = 0;
};

}  // namespace zvdb
