// The header variables a DXF file carries for the drawing, with the values each may
// take: the reader refuses others, and the writer refuses to save what it could not
// read back.
#pragma once
#include "drawing_header.h"

namespace zvdb::dxf {

struct ShortVariable {
  const char* name;
  short DrawingHeader::*field;
  short min, max;
};

// Degrees in the file (group 50), radians in the header.
struct AngleVariable {
  const char* name;
  double DrawingHeader::*field;
};

// Groups 10 and 20.
struct PointVariable {
  const char* name;
  double (DrawingHeader::*field)[2];
};

inline constexpr PointVariable kPointVariables[] = {
    {"$LIMMIN", &DrawingHeader::limmin},
    {"$LIMMAX", &DrawingHeader::limmax},
};

inline constexpr ShortVariable kShortVariables[] = {
    {"$LIMCHECK", &DrawingHeader::limcheck, 0, 1}, {"$LUNITS", &DrawingHeader::lunits, 1, 5},
    {"$LUPREC", &DrawingHeader::luprec, 0, 8},     {"$AUNITS", &DrawingHeader::aunits, 0, 4},
    {"$AUPREC", &DrawingHeader::auprec, 0, 8},     {"$ANGDIR", &DrawingHeader::angdir, 0, 1},
};

inline constexpr AngleVariable kAngleVariables[] = {
    {"$ANGBASE", &DrawingHeader::angbase},
    {"$SNAPANG", &DrawingHeader::snapang},
};

// The name of the first variable whose value a file cannot carry, or null.
const char* unsavableVariable(const DrawingHeader& header);

}  // namespace zvdb::dxf
