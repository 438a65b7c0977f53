// Where the copies of an array go: the motion that takes the original objects to each
// copy, for rectangular and polar arrays.
#pragma once
#include <vector>
#include "zvdb_geometry.h"

namespace zvengine {

// The fewest and the most rows or columns, and the most polar items, an array may have.
constexpr int kMinArrayCount = 1;
constexpr int kMaxArrayCount = 32767;

struct RectangularLayout {
  int rows = 1;
  int columns = 1;
  double rowDistance = 0.0;
  double columnDistance = 0.0;
  // The direction of the rows (SNAPANG), absolute radians counter-clockwise; columns
  // run a quarter turn further.
  double axisAngle = 0.0;
};

struct PolarLayout {
  ZvGePoint3d center;
  // The point an unrotated copy carries along the circle.
  ZvGePoint3d basePoint;
  int items = 2;
  // Counter-clockwise radians from one item to the next.
  double step = 0.0;
  bool rotateItems = true;
};

// One motion per copy, the original left out: row by row, column by column.
std::vector<ZvGeRigidMotion> rectangularMotions(const RectangularLayout& layout);
// One motion per copy, the original left out, in the order of the circle.
std::vector<ZvGeRigidMotion> polarMotions(const PolarLayout& layout);

}  // namespace zvengine
