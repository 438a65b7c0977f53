// The guard before an array is built: whether the host would refuse it for too many objects.
#pragma once

#include "array_settings.h"

namespace zvarray {

// 1 when the host says the array the record holds would make too many objects, after a
// warning owned by settings.frameWindow; 0 otherwise.
int checkTooManyObjects(const ArraySettings& settings);

}  // namespace zvarray
