// Text values in DXF files: written in the Western code page that the header names, every
// other character as \U+XXXX; read in that code page, or in UTF-8 from the files of the
// 2007 release and later.
#pragma once
#include <string>
#include <string_view>

namespace zvdb::dxf {

enum class TextEncoding { kWestern, kUtf8 };

// Characters that the code page lacks, control characters, and the backslash itself (so
// that a text that happens to read "\U+0041" comes back unchanged) are written as \U+XXXX.
std::string encodeText(const std::wstring& text);
// Reads bytes in the encoding and then the \U+XXXX forms.
std::wstring decodeText(std::string_view text, TextEncoding encoding = TextEncoding::kWestern);

// A value of a file as messages show it: whole up to 40 characters; a longer one by its
// first 40 and "...", with its length ("abc..." (100000 characters)), so that a huge
// value does not fill the command line. quotedValue puts it in double quotes.
std::wstring shownValue(std::string_view text, TextEncoding encoding = TextEncoding::kWestern);
std::wstring quotedValue(std::string_view text, TextEncoding encoding = TextEncoding::kWestern);

}  // namespace zvdb::dxf
