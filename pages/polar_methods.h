// The three polar methods: which two of the item count, the angle to fill and the angle
// between items the user gives, which inputs each leaves enabled, and the derived third.
#pragma once

namespace zvarray {

// The values a method combines; angles in radians, the fill signed.
struct PolarValues {
  int itemCount;
  double fillAngle;
  double itemAngle;
};

// Which inputs a method lets the user give: the item count edit, the angle to fill (edit
// and pick button) and the angle between items (edit and pick button).
struct MethodInputs {
  bool itemCount;
  bool fillAngle;
  bool itemAngle;
};

// Method 1 gives the count and the item angle, 2 the fill and the item angle; any other
// value is method 0, the count and the fill.
MethodInputs methodInputs(int method);

// Recomputes the value that the method derives (0: the item angle, 1: the fill, 2: the
// count). In method 1 the items may overrun a full circle: the fill becomes a full circle
// and then the count (itemAngleEdited) or the item angle is fitted to it. The sign of the
// fill survives. False, nothing changed, for a method other than 0, 1 and 2.
bool deriveMissingValue(int method, PolarValues& values, bool itemAngleEdited);

// A count from a quotient: the fraction dropped toward zero, saturated to the int range,
// so that no quotient is out of range for the conversion (NaN gives 0).
int truncateToCount(double quotient);

}  // namespace zvarray
