// The pickfirst set: the objects selected before a command, shown with grips.
#pragma once
#include "selection_sets.h"

namespace zvcore {

const EntityList& pickfirstEntities();
void setPickfirst(const EntityList& entities);
// Takes the set for a plain selection request when a command holds it: true once, and
// the hold is gone.
bool takeHeldPickfirst(EntityList& entities);
// Drops entities that left the drawing (an undo or an abort took them away).
void prunePickfirst();
void resetPickfirst();

}  // namespace zvcore
