// Text values in DXF files: written in the Western code page that the header names, every
// other character as \U+XXXX; read in the code page the file's header names, or in UTF-8
// from the files of the 2007 release and later and from files that start with its mark.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace zvdb::dxf {

// A code page number; the two named are the ones the reader starts from.
enum class TextEncoding : unsigned { kWestern = 1252, kUtf8 = 65001 };

// The Windows code page of a $DWGCODEPAGE value such as "ANSI_1251", when it is one of
// the ANSI code pages that drawings are written in and the system can read it.
std::optional<TextEncoding> codePageNamed(std::string_view name);

// Characters that the code page lacks, control characters, and the backslash itself (so
// that a text that happens to read "\U+0041" comes back unchanged) are written as \U+XXXX.
std::string encodeText(const std::wstring& text, TextEncoding encoding = TextEncoding::kWestern);
// Reads bytes in the encoding and then the \U+XXXX forms.
std::wstring decodeText(std::string_view text, TextEncoding encoding = TextEncoding::kWestern);

// A value of a file as messages show it: whole up to 40 characters; a longer one by its
// first 40 and "...", with its length ("abc..." (100000 characters)), so that a huge
// value does not fill the command line. quotedValue puts it in double quotes.
std::wstring shownValue(std::string_view text, TextEncoding encoding = TextEncoding::kWestern);
std::wstring quotedValue(std::string_view text, TextEncoding encoding = TextEncoding::kWestern);

}  // namespace zvdb::dxf
