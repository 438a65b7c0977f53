// Numbers in DXF text: written so that reading them back gives the same double.
#pragma once
#include <string>
#include <string_view>

namespace zvdb::dxf {

std::string_view trimmed(std::string_view text);

// The shortest text that reads back as exactly this double.
std::string formatReal(double value);
bool parseReal(std::string_view text, double& value);

// DXF keeps angles in degrees. An angle in radians is written as the shortest degree
// text that parseDegrees turns back into exactly the same radians; for the largest
// angles that text has more degrees than a double holds, and parseDegrees reads it.
std::string formatDegrees(double radians);
bool parseDegrees(std::string_view text, double& radians);

bool parseInteger(std::string_view text, long& value);

}  // namespace zvdb::dxf
