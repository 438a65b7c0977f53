// A cursor over typed distance and angle text: blanks, marks and unsigned numbers.
#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

namespace zvdb::units {

class TextScanner {
 public:
  explicit TextScanner(std::wstring_view text) : text_(text) {}

  size_t position() const { return position_; }
  void rewind(size_t position) { position_ = position; }
  bool atEnd() const { return position_ >= text_.size(); }

  // Blanks are spaces and tabs. Returns whether any were skipped.
  bool skipBlanks();
  // Takes the next character when it is one of `characters` (compared as typed).
  bool accept(std::wstring_view characters);
  // Takes the next character when it is the letter, in either case.
  bool acceptLetter(wchar_t upperCase);
  // True when only blanks remain.
  bool atEndAfterBlanks() const;

  // An unsigned number: digits with at most one decimal point and at least one digit
  // ("12", "1.5", ".5", "5."), with an exponent ("1.5E+01") only when allowed. Nothing
  // is taken when it is not there or does not fit a double.
  std::optional<double> readNumber(bool allowExponent);
  // An unsigned whole number: digits only.
  std::optional<double> readWholeNumber();

 private:
  size_t countDigits(size_t from) const;
  bool isDigitAt(size_t index) const;

  std::wstring_view text_;
  size_t position_ = 0;
};

}  // namespace zvdb::units
