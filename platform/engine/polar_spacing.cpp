// Polar spacing from the item count or the angle between items.
#include "polar_spacing.h"
#include <cmath>

namespace zvengine {

namespace {

constexpr double kNearTolerance = 1e-6;
constexpr double kCountNudge = 5e-7;

}  // namespace

bool isFullTurn(double fillAngle) {
  return std::fabs(std::fabs(fillAngle) - kFullTurn) < kNearTolerance;
}

double stepForItemCount(int items, double fillAngle) {
  return fillAngle / (isFullTurn(fillAngle) ? items : items - 1);
}

int itemCountForItemAngle(double fillAngle, double itemAngle) {
  const double steps = std::floor((std::fabs(fillAngle) + kCountNudge) / std::fabs(itemAngle));
  const double items = isFullTurn(fillAngle) ? steps : steps + 1;
  // Compared as a double first: a tiny item angle gives a quotient no int holds.
  return items > kMaxArrayCount ? kMaxArrayCount + 1 : static_cast<int>(items);
}

double stepForItemAngle(double fillAngle, double itemAngle) {
  return std::copysign(std::fabs(itemAngle), fillAngle);
}

}  // namespace zvengine
