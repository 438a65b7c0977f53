// Plane geometry on outlines (x and y only): where pieces meet, how far a point is from
// an entity, and whether an entity lies inside or touches a window.
#pragma once
#include <vector>
#include "entity_outline.h"

namespace zvcore {

// Points where two bounded pieces meet (none for overlapping collinear segments or
// concentric arcs, which have no single meeting point).
std::vector<ZvGePoint3d> intersections(const Segment& a, const Segment& b);
std::vector<ZvGePoint3d> intersections(const Segment& segment, const ArcPiece& arc);
std::vector<ZvGePoint3d> intersections(const ArcPiece& a, const ArcPiece& b);

double planeDistance(const ZvGePoint3d& a, double x, double y);
// The distance from (x, y) to the nearest part of the entity.
double distanceTo(const Outline& outline, double x, double y);

// Window selection: the whole entity inside the box.
bool insideWindow(const Outline& outline, const Box& window);
// Crossing selection: any part of the entity inside or on the box.
bool touchesWindow(const Outline& outline, const Box& window);

}  // namespace zvcore
