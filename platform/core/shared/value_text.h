// Numbers, distances, angles and points as the command line reads and shows them.
#pragma once
#include <string>

namespace zvcore {

// The whole text must be the number; surrounding spaces are allowed.
bool parseReal(const std::wstring& text, double& value);
bool parseInteger(const std::wstring& text, long long& value);
// A distance in the current linear units.
bool parseDistance(const std::wstring& text, double& value);
// An angle in the current angular units, or with a d, g or r suffix, as the host's
// absolute angle in radians: ANGBASE plus the typed value in the ANGDIR sense.
bool parseAngle(const std::wstring& text, double& radians);
// An angle value in the current angular units, as typed (no ANGBASE, no ANGDIR), in
// radians; the form angle-valued variables are typed in.
bool parseAngleValue(const std::wstring& text, double& radians);
// x,y or x,y,z; with a leading "@" relative to last.
bool parsePoint(const std::wstring& text, const double last[3], double point[3]);

std::wstring realText(double value);
std::wstring pointText(const double point[3]);
// An angle value in the current angular units and precision.
std::wstring angleValueText(double radians);

}  // namespace zvcore
