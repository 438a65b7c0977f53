// Where a selected entity shows its grips.
#pragma once
#include <vector>
#include "zvdb_entity.h"

// A line's ends and middle; a circle's centre and quadrants; an arc's ends, middle and
// centre; a polyline's vertices; a text's or a point's position.
std::vector<ZvGePoint3d> gripPoints(const ZvDbEntity& entity);
