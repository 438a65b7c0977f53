// Making the copies of an array in the working drawing: all of them or, when one fails,
// none, so a transaction abort or UNDO around the command takes them away exactly.
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "zvdb_entity.h"

namespace zvengine {

// Why items copies of objectCount objects may not be made (more than MAXARRAY allows), or
// an empty text when they may.
std::wstring tooManyObjectsRefusal(long long items, size_t objectCount);

// Appends every object moved by every motion to the working drawing. ZV_NORMAL when all
// were made; otherwise those made are rolled back, the reason is reported and the
// result is ZV_ERROR.
int appendArrayCopies(const std::vector<std::unique_ptr<ZvDbEntity>>& objects,
                      const std::vector<ZvGeRigidMotion>& motions);

}  // namespace zvengine
