// Puts selection back as the host starts: no sets, no pickfirst set, default apertures.
#include "apertures.h"
#include "pickfirst.h"
#include "zvcore_selection.h"

void zvcoreResetSelection() {
  zvcore::SelectionSets::instance().clear();
  zvcore::resetPickfirst();
  zvcore::resetApertures();
}
