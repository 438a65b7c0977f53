// Scanning of the characters that distance and angle text is made of.
#include "text_scanner.h"

#include <charconv>
#include <cmath>
#include <string>

namespace zvdb::units {

namespace {

// Converts the scanned characters (ASCII digits, '.', 'e', signs) with the exact,
// locale-free reader; a value beyond a double's range is refused.
std::optional<double> convertAscii(std::wstring_view characters) {
  // Narrowing each wchar_t to char loses nothing here, because both callers pass only characters
  // they have already matched as ASCII digits, a point, an exponent letter or a sign.
  std::string narrow(characters.begin(), characters.end());
  double value = 0.0;
  const auto [end, error] = std::from_chars(narrow.data(), narrow.data() + narrow.size(), value);
  // The reader stops at the first character it cannot use, so comparing `end` with the end of the
  // text refuses a value read from only part of it.
  if (error != std::errc() || end != narrow.data() + narrow.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

}  // namespace

// The bounds test comes first, so an index past the end simply counts as no digit. readNumber
// relies on this for "5.", where it counts digits from one past the last character.
bool TextScanner::isDigitAt(size_t index) const {
  return index < text_.size() && text_[index] >= L'0' && text_[index] <= L'9';
}

size_t TextScanner::countDigits(size_t from) const {
  size_t count = 0;
  while (isDigitAt(from + count)) ++count;
  return count;
}

bool TextScanner::skipBlanks() {
  const size_t start = position_;
  while (!atEnd() && (text_[position_] == L' ' || text_[position_] == L'\t')) ++position_;
  return position_ != start;
}

bool TextScanner::atEndAfterBlanks() const {
  // Skips the blanks on a copy, so that asking the question leaves this scanner's own position
  // unchanged.
  TextScanner rest(*this);
  rest.skipBlanks();
  return rest.atEnd();
}

bool TextScanner::accept(std::wstring_view characters) {
  if (atEnd() || characters.find(text_[position_]) == std::wstring_view::npos) return false;
  ++position_;
  return true;
}

bool TextScanner::acceptLetter(wchar_t upperCase) {
  // Holds only for 'A' to 'Z', where both cases lie the same distance apart: 'E' - 'A' + 'a' is
  // 'e'.
  const wchar_t lowerCase = static_cast<wchar_t>(upperCase - L'A' + L'a');
  return accept(std::wstring_view(&upperCase, 1)) || accept(std::wstring_view(&lowerCase, 1));
}

std::optional<double> TextScanner::readNumber(bool allowExponent) {
  // The scan advances a local `end`, and position_ moves only once the conversion has succeeded,
  // so a caller can try another form from the same place. For "1.5E+01" `end` goes from 0 to 1
  // after the whole digits, to 3 after the fraction and to 7 after the exponent, giving 15.
  size_t end = position_;
  const size_t wholeDigits = countDigits(end);
  end += wholeDigits;
  size_t fractionDigits = 0;
  if (end < text_.size() && text_[end] == L'.') {
    fractionDigits = countDigits(end + 1);
    end += 1 + fractionDigits;
  }
  // A point with no digit on either side is not a number.
  if (wholeDigits + fractionDigits == 0) return std::nullopt;
  if (allowExponent && end < text_.size() && (text_[end] == L'e' || text_[end] == L'E')) {
    size_t exponent = end + 1;
    if (exponent < text_.size() && (text_[exponent] == L'+' || text_[exponent] == L'-')) ++exponent;
    const size_t exponentDigits = countDigits(exponent);
    // An exponent mark without digits stays unread: "2E+" yields 2 and leaves the cursor on the
    // 'E'.
    if (exponentDigits > 0) end = exponent + exponentDigits;
  }
  const auto value = convertAscii(text_.substr(position_, end - position_));
  if (value) position_ = end;
  return value;
}

// Stops at the first character that is not a digit, so "31/2" gives 31 with the cursor on the
// slash. The value is a double, so a long run of digits does not overflow an integer type.
std::optional<double> TextScanner::readWholeNumber() {
  const size_t digits = countDigits(position_);
  if (digits == 0) return std::nullopt;
  const auto value = convertAscii(text_.substr(position_, digits));
  if (value) position_ += digits;
  return value;
}

}  // namespace zvdb::units
