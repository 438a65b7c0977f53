// The header of the working drawing: the values behind LUNITS, AUNITS, ANGBASE and the rest.
#pragma once
#include "drawing_header.h"
#include "zvexport.h"

ZV_DB_API zvdb::DrawingHeader& zvdbWorkingHeader();
