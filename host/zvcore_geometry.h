// Small geometry helpers of the host programming interface.
#pragma once
#include "zvexport.h"

// Distance between two points of three coordinates each.
ZV_CORE_API double zvutDistance(const double* a, const double* b);
