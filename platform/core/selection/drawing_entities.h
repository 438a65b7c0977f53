// The working drawing's entities as picks, windows and snaps see them.
#pragma once
#include <vector>
#include "entity_outline.h"
#include "zvdb_object_id.h"

namespace zvcore {

struct DrawnEntity {
  ZvDbObjectId id;
  Outline outline;
};

enum class EntityScope {
  Everything,  // every entity that is not erased
  NotFrozen,   // as ALL selects: not on a frozen layer
  Visible      // as the view shows them: on a layer that is neither off nor frozen
};

// In drawing order; empty when there is no working drawing.
std::vector<ZvDbObjectId> workingEntityIds(EntityScope scope);
std::vector<DrawnEntity> workingEntities(EntityScope scope);

}  // namespace zvcore
