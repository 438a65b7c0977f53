// The checks that entity values pass before they are stored: a drawing never holds a
// coordinate or size that its DXF could not carry.
#pragma once
#include <cmath>
#include "zvdb_geometry.h"

namespace zvdb {

inline bool isFinitePoint(const ZvGePoint3d& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

inline bool isPositiveSize(double size) { return std::isfinite(size) && size > 0.0; }

// Whether every vertex lies at the first one's height.
template <class Points>
bool areAtOneHeight(const Points& points) {
  for (const ZvGePoint3d& p : points) {
    if (p.z != points.front().z) return false;
  }
  return true;
}

// The box around a set of points.
template <class Points>
void boxAround(const Points& points, ZvGePoint3d& min, ZvGePoint3d& max) {
  bool first = true;
  for (const ZvGePoint3d& p : points) {
    if (first) {
      min = max = p, first = false;
      continue;
    }
    min = {std::fmin(min.x, p.x), std::fmin(min.y, p.y), std::fmin(min.z, p.z)};
    max = {std::fmax(max.x, p.x), std::fmax(max.y, p.y), std::fmax(max.z, p.z)};
  }
}

}  // namespace zvdb
