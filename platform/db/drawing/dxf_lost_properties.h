// The properties of entities and layers that a DXF file may give and the drawing does not
// keep, each with the test of the value that loses nothing.
#pragma once
#include <string_view>

namespace zvdb::dxf {

struct LostProperty {
  int code;
  const wchar_t* name;
  bool (*losesNothing)(std::string_view value);
};

bool isByLayerLineType(std::string_view value);
bool isContinuousLineType(std::string_view value);
bool isZeroNumber(std::string_view value);
bool isByLayerWeight(std::string_view value);
bool isDefaultWeight(std::string_view value);
bool losesAlways(std::string_view value);

// Every entity is drawn by its layer's colour index, in continuous thin lines, flat.
inline constexpr LostProperty kEntityProperties[] = {
    {6, L"line type", isByLayerLineType},
    {39, L"thickness", isZeroNumber},
    {370, L"line weight", isByLayerWeight},
    {420, L"true colour", losesAlways},
};

// A layer keeps its name, colour index and flags.
inline constexpr LostProperty kLayerProperties[] = {
    {6, L"line type", isContinuousLineType},
    {370, L"line weight", isDefaultWeight},
    {420, L"true colour", losesAlways},
};

}  // namespace zvdb::dxf
