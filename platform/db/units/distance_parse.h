// Reading a typed distance in the forms that the linear unit systems write.
#pragma once
#include <optional>
#include <string_view>

namespace zvdb::units {

// The distance that `text` means, or nothing when it is not one. Blanks around the text
// are ignored, and a leading "-" or "+" applies to the whole distance. Forms:
//   number       "15.5", ".5", "1.55E+01"                   in every unit
//   fraction     "31/2", "15 1/2", "15-1/2"                  units 4, 5
//   feet/inches  "1'", "1'-3.5\"", "1'3.5", "1' 3\"", "3.5\"",
//                "1.5'", with fractional inches "1'-3 1/2\"" units 3, 4 (fractions: 4)
// Unit -1 accepts every form. A feet part is a decimal number; inch values carry no
// exponent; a zero denominator, a result beyond a double's range, or any other unit
// code is refused.
std::optional<double> parseDistance(std::wstring_view text, int unit);

}  // namespace zvdb::units
