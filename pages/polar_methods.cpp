// The polar methods and the arithmetic of their derived values.
#include "polar_methods.h"

#include <climits>
#include <cmath>

#include "turn_reduction.h"

namespace zvarray {

namespace {

constexpr double kNear = 1e-6;
// Added to a quotient before it is truncated, so that an exact multiple that floating
// point puts just below its whole number still counts.
constexpr double kNudge = 5e-7;

bool isNear(double x, double y) { return -kNear < x - y && x - y < kNear; }

bool isFullCircle(double fill) { return isNear(std::fabs(fill), kFullTurn); }

// Method 0: a full circle has as many intervals as items, a partial fill one fewer.
void deriveItemAngle(PolarValues& v) {
  if (v.itemCount == 0) {
    v.itemAngle = 0.0;
    return;
  }
  const double intervals = isFullCircle(v.fillAngle) ? v.itemCount : v.itemCount - 1.0;
  v.itemAngle = isNear(intervals, 0.0) ? 0.0 : v.fillAngle / intervals;
  if (v.itemAngle < 0) v.itemAngle = -v.itemAngle;
}

// Method 1: items that would overrun a full circle are fitted to one.
void deriveFillAngle(PolarValues& v, bool itemAngleEdited) {
  const bool negative = v.fillAngle < 0;
  const double span = (v.itemCount - 1.0) * v.itemAngle;
  const double closed = static_cast<double>(v.itemCount) * v.itemAngle;
  if (span < kFullTurn) {
    v.fillAngle = span;
  } else if (isNear(closed, kFullTurn)) {
    v.fillAngle = closed;
  } else {
    v.fillAngle = kFullTurn;
    if (itemAngleEdited)
      v.itemCount =
          isNear(v.itemAngle, 0.0) ? 0 : truncateToCount(std::fabs(v.fillAngle / v.itemAngle));
    else
      v.itemAngle = isNear(v.itemCount, 0.0) ? 0.0 : v.fillAngle / v.itemCount;
  }
  if (isNear(v.fillAngle, 0.0)) v.fillAngle = kFullTurn;
  if (negative) v.fillAngle = -v.fillAngle;
}

// Method 2: a full circle holds one item per interval, a partial fill one more.
void deriveItemCount(PolarValues& v) {
  const double fill = std::fabs(v.fillAngle);
  if (v.itemAngle == 0.0) {
    v.itemCount = 0;
  } else if (v.itemAngle > fill) {
    v.itemCount = 1;
  } else if (isNear(fill, kFullTurn)) {
    v.itemCount = isNear(v.itemAngle, 0.0) ? 0 : truncateToCount((fill + kNudge) / v.itemAngle);
  } else if (isNear(v.itemAngle, 0.0)) {
    v.itemCount = 1;
  } else {
    const double nudge = fill > 0 ? kNudge : -kNudge;
    v.itemCount = truncateToCount(std::trunc((fill + nudge) / v.itemAngle) + 1.0);
  }
}

}  // namespace

MethodInputs methodInputs(int method) {
  switch (method) {
    case 1:
      return {true, false, true};
    case 2:
      return {false, true, true};
    default:
      return {true, true, false};
  }
}

bool deriveMissingValue(int method, PolarValues& values, bool itemAngleEdited) {
  switch (method) {
    case 0:
      deriveItemAngle(values);
      return true;
    case 1:
      deriveFillAngle(values, itemAngleEdited);
      return true;
    case 2:
      deriveItemCount(values);
      return true;
    default:
      return false;
  }
}

int truncateToCount(double quotient) {
  if (std::isnan(quotient)) return 0;
  if (quotient >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (quotient <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(quotient);
}

}  // namespace zvarray
