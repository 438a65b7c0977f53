// getBasePoint: the reference point of the last object of the current selection, the
// live set made most recently.
#include "selection_sets.h"
#include "zvcore_selection.h"
#include "zvdb.h"

bool getBasePoint(ZvGePoint3d& point) {
  const zvcore::EntityList* current = zvcore::SelectionSets::instance().newest();
  if (!current || current->empty()) return false;
  ZvDbEntity* entity = nullptr;
  if (zvdbOpenObject(entity, zvcore::idOfEntityName(current->back()), ZvDb::kForRead) != ZvDb::kOk)
    return false;
  point = entity->referencePoint();
  entity->close();
  return true;
}
