// Points along circles and arcs, for painting them as polylines and placing their grips.
#pragma once
#include <vector>
#include "zvdb_entity.h"

// The counter-clockwise sweep of the arc in radians, in (0, 2 pi]: equal angles make a
// full turn.
double arcSweep(const ZvDbArc& arc);
// segments + 1 points from the start angle counter-clockwise over the sweep.
std::vector<ZvGePoint3d> pointsAlongArc(const ZvGePoint3d& centre, double radius, double start,
                                        double sweep, int segments);
