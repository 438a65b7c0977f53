// Arcs as the entities need them: the arc of a polyline's bulged segment, and the box
// around an arc.
#pragma once
#include "zvdb_geometry.h"

namespace zvdb {

// An angle brought into [0, 2pi).
double withinTurn(double angle);

// The arc from `from` to `to` whose included angle is 4·atan(bulge); false when the
// segment is straight (bulge 0, or both ends at one point). The arc lies at from's height.
bool bulgeArc(const ZvGePoint3d& from, const ZvGePoint3d& to, double bulge, ZvGeArcSegment& arc);

// The box around the arc: its ends and every quarter point of its circle that it passes.
void arcBox(const ZvGeArcSegment& arc, ZvGePoint3d& min, ZvGePoint3d& max);

}  // namespace zvdb
