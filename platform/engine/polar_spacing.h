// The spacing of a polar array from what the user gave: the number of items with the
// angle to fill, or the angle to fill with the angle between items.
#pragma once
#include "array_layout.h"

namespace zvengine {

constexpr double kFullTurn = 6.283185307179586;
constexpr int kMinPolarItems = 2;

// A fill whose magnitude is within 1e-6 of a full turn closes the circle.
bool isFullTurn(double fillAngle);

// The angle from one item to the next: a full turn is spread over `items` steps, so the
// last item does not land on the first; a partial fill over items - 1, so the first and
// the last item sit at its two ends. The sign is the fill's.
double stepForItemCount(int items, double fillAngle);

// How many items fit when they are itemAngle apart (its size only) within the fill:
// as many as fit on a full turn, one more than the steps that fit in a partial fill. A
// nudge of 5e-7 lets exact multiples count despite rounding. Counts above
// kMaxArrayCount come back as kMaxArrayCount + 1.
int itemCountForItemAngle(double fillAngle, double itemAngle);

// The step of items itemAngle apart: its size, in the fill's direction.
double stepForItemAngle(double fillAngle, double itemAngle);

}  // namespace zvengine
