// The drawing database as a whole: objects, entities, layers, opening, services, DXF.
#pragma once
#include "zvdb_dxf.h"
#include "zvdb_header.h"
#include "zvdb_open.h"
#include "zvdb_services.h"
