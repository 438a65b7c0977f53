// The header of the working drawing: the values behind LUNITS, AUNITS, ANGBASE and the rest.
#pragma once
#include "drawing_header.h"
#include "zvexport.h"

// Exported for the database's own tests; everyone else reaches these values through
// zvdb_header.h.
ZV_DB_API zvdb::DrawingHeader& zvdbWorkingHeader();
