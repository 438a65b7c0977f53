// Values typed at the engine's own prompts: distances and points in the drawing's linear
// units, signed angles relative to ANGBASE, and whole counts.
#pragma once
#include <optional>
#include <string>
#include "zvdb_geometry.h"

namespace zvengine {

std::optional<double> typedDistance(const std::wstring& text);
// x,y or x,y,z, each a distance.
std::optional<ZvGePoint3d> typedPoint(const std::wstring& text);
// An angle in AUNITS or with a d, g or r suffix, as typed: relative to ANGBASE, positive
// in the ANGDIR sense, not reduced to one turn (a full turn stays a full turn).
std::optional<double> typedAngle(const std::wstring& text);
// A whole number, surrounding blanks allowed.
std::optional<long long> typedCount(const std::wstring& text);

}  // namespace zvengine
