// The header of one drawing, for the database's own code and its tests; everyone else
// reaches its values through zvdb_header.h.
#pragma once
#include "drawing_header.h"
#include "zvdb_database.h"
#include "zvexport.h"

// Changed in place (the system variables write it through zvdb_header.h); undo marks keep a
// copy, so a rollback restores it with everything else.
ZV_DB_API zvdb::DrawingHeader& zvdbDatabaseHeader(ZvDbDatabase& database);
ZV_DB_API const zvdb::DrawingHeader& zvdbDatabaseHeader(const ZvDbDatabase& database);
