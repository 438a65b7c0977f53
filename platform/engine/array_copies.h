// Making the copies of an array in the working drawing: all of them or, when one fails,
// none, so a transaction abort or UNDO around the command takes them away exactly.
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "zvdb_entity.h"

namespace zvengine {

// Why an array of this many items may not be made (more than MAXARRAY allows), or an empty
// text when it may. The items count whatever the number of selected objects, by the same
// rule as the host's isTooManyArrayObjects, so that what the Array dialog lets through is
// built.
std::wstring tooManyObjectsRefusal(long long items);

// Refuses an array that does not fit in memory; nothing is left of it.
void refuseForLackOfMemory(long long items);

// Appends every object moved by every motion to the working drawing. ZV_NORMAL when all
// were made; otherwise (a copy that cannot exist, or no memory left) none is added, the
// reason is reported and the result is ZV_ERROR.
int appendArrayCopies(const std::vector<std::unique_ptr<ZvDbEntity>>& objects,
                      const std::vector<ZvGeRigidMotion>& motions);

}  // namespace zvengine
