// The texts of the numbers that the module passes to host commands: 16 decimals, a point
// as the decimal separator whatever the process locale, never truncated.
#pragma once
#include <string>

namespace zvarray {

std::wstring distanceText(double value);     // "%0.16f"
std::wstring pointText(double x, double y);  // "%0.16f,%0.16f"
std::wstring radiansText(double angle);      // "%0.16fr"
std::wstring integerText(int value);         // "%d"

}  // namespace zvarray
