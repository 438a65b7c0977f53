// A small recursive reader of distance text, one function per form.
#include "distance_parse.h"

#include <cmath>

#include "text_scanner.h"
#include "unit_codes.h"

namespace zvdb::units {

namespace {

constexpr double kInchesPerFoot = 12.0;

struct DistanceForms {
  bool fractions;
  bool feetAndInches;
};

// Says which notations a unit accepts besides a plain number; an unknown unit gives nothing, and
// parseDistance then refuses the text.
std::optional<DistanceForms> formsOf(int unit) {
  switch (unit) {
    case kCurrentLinearUnit:
      return DistanceForms{true, true};
    case kScientific:
    case kDecimal:
      return DistanceForms{false, false};
    case kEngineering:
      // Without fractions, 1'-3 1/2" stops after the 3 and is refused for its leftover text.
      return DistanceForms{false, true};
    case kArchitectural:
      return DistanceForms{true, true};
    case kFractional:
      return DistanceForms{true, false};
    default:
      return std::nullopt;
  }
}

// "31/2"; a zero denominator is no fraction.
std::optional<double> readFraction(TextScanner& scanner) {
  const size_t start = scanner.position();
  const auto numerator = scanner.readWholeNumber();
  if (numerator && scanner.accept(L"/")) {
    const auto denominator = scanner.readWholeNumber();
    // A zero denominator falls through to the rewind, so no division by zero takes place.
    if (denominator && *denominator != 0.0) return *numerator / *denominator;
  }
  scanner.rewind(start);
  return std::nullopt;
}

// "15 1/2" or "15-1/2".
std::optional<double> readMixedNumber(TextScanner& scanner) {
  const size_t start = scanner.position();
  const auto whole = scanner.readWholeNumber();
  // The separator is required: in "31/2" the whole number is 31 with a slash next, so this form
  // gives up and readFraction reads 15.5.
  if (whole && (scanner.skipBlanks() || scanner.accept(L"-"))) {
    if (const auto fraction = readFraction(scanner)) return *whole + *fraction;
  }
  scanner.rewind(start);
  return std::nullopt;
}

std::optional<double> readFractionalValue(TextScanner& scanner) {
  if (const auto mixed = readMixedNumber(scanner)) return mixed;
  return readFraction(scanner);
}

// The value of an inch part: a fraction where allowed, else a decimal number.
std::optional<double> readInchValue(TextScanner& scanner, const DistanceForms& forms) {
  if (forms.fractions) {
    // Tried before the decimal number, which would take only the 3 of "3 1/2" and leave the rest
    // unread.
    if (const auto fractional = readFractionalValue(scanner)) return fractional;
  }
  return scanner.readNumber(false);
}

// "3.5\"": inches with their mark.
std::optional<double> readMarkedInches(TextScanner& scanner, const DistanceForms& forms) {
  const size_t start = scanner.position();
  const auto inches = readInchValue(scanner, forms);
  // Without the mark the text is given back, so that the later forms can read it from its start.
  if (inches && scanner.accept(L"\"")) return inches;
  scanner.rewind(start);
  return std::nullopt;
}

// "1'", then optionally "-" or blanks and the inches, their mark optional.
std::optional<double> readFeetAndInches(TextScanner& scanner, const DistanceForms& forms) {
  const size_t start = scanner.position();
  const auto feet = scanner.readNumber(false);
  if (!feet || !scanner.accept(L"'")) {
    scanner.rewind(start);
    return std::nullopt;
  }
  // Feet alone are complete: 1' is 12.
  if (scanner.atEndAfterBlanks()) return *feet * kInchesPerFoot;
  // The separator may be missing altogether, so 1'3" reads like 1'-3".
  if (!scanner.accept(L"-")) scanner.skipBlanks();
  const auto inches = readInchValue(scanner, forms);
  // Something follows the feet but is no inch value, so the form fails as a whole instead of
  // returning the feet.
  if (!inches) {
    scanner.rewind(start);
    return std::nullopt;
  }
  scanner.accept(L"\"");
  // 1'-3.5" is 1 * 12 + 3.5 = 15.5. Inches are not held below 12, so 1'-15" is 27.
  return *feet * kInchesPerFoot + *inches;
}

std::optional<double> readMagnitude(TextScanner& scanner, const DistanceForms& forms) {
  // Marked forms go first, since the fraction reader below would accept the 3 1/2 of 3 1/2" and
  // leave its mark behind as unread text.
  if (forms.feetAndInches) {
    if (const auto feet = readFeetAndInches(scanner, forms)) return feet;
    if (const auto inches = readMarkedInches(scanner, forms)) return inches;
  }
  if (forms.fractions) {
    if (const auto fractional = readFractionalValue(scanner)) return fractional;
  }
  return scanner.readNumber(true);
}

}  // namespace

std::optional<double> parseDistance(std::wstring_view text, int unit) {
  const auto forms = formsOf(unit);
  if (!forms) return std::nullopt;
  TextScanner scanner(text);
  scanner.skipBlanks();
  // One sign covers the whole distance: -1'-3.5" is -15.5, the second hyphen being only a
  // separator.
  const bool negative = scanner.accept(L"-");
  if (!negative) scanner.accept(L"+");
  const auto magnitude = readMagnitude(scanner, *forms);
  scanner.skipBlanks();
  // The form that matched must have used up the text, blanks aside; a valid beginning is not
  // enough.
  if (!magnitude || !scanner.atEnd() || !std::isfinite(*magnitude)) return std::nullopt;
  return negative ? -*magnitude : *magnitude;
}

}  // namespace zvdb::units
