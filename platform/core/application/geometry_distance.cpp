// The host's distance between two points.
#include <cmath>

#include "zvcore_geometry.h"

double zvutDistance(const double* a, const double* b) {
  return std::hypot(b[0] - a[0], b[1] - a[1], b[2] - a[2]);
}
