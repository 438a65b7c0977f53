// Encoding of DXF text values.
#include "dxf_strings.h"
#include "win32_text_calls.h"
#include <algorithm>
#include <cstdio>
#include "dxf_numbers.h"

namespace zvdb::dxf {

namespace {

int hexValue(wchar_t c) {
  if (c >= L'0' && c <= L'9') return c - L'0';
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  return -1;
}

// The character of "\U+XXXX" at text[at], or -1 when there is none.
int escapedCharacter(const std::wstring& text, size_t at) {
  if (text.compare(at, 3, L"\\U+") != 0 && text.compare(at, 3, L"\\u+") != 0) return -1;
  if (at + 7 > text.size()) return -1;
  int value = 0;
  for (size_t i = at + 3; i < at + 7; ++i) {
    int digit = hexValue(text[i]);
    if (digit < 0) return -1;
    value = value * 16 + digit;
  }
  return value;
}

std::wstring fromCodePage(std::string_view bytes, TextEncoding encoding) {
  if (bytes.empty()) return {};
  int size = static_cast<int>(bytes.size());
  std::wstring wide(static_cast<size_t>(size), L'\0');
  const UINT codePage = static_cast<UINT>(encoding);
  // Never more characters than bytes, in either encoding.
  int made = MultiByteToWideChar(codePage, 0, bytes.data(), size, wide.data(), size);
  wide.resize(static_cast<size_t>(made > 0 ? made : 0));
  return wide;
}

// The bytes of c in the code page (one, or two in the East Asian ones), when it has them
// of its own (no look-alike).
bool inCodePage(wchar_t c, TextEncoding encoding, std::string& out) {
  char bytes[2];
  BOOL usedDefault = FALSE;
  const int made = WideCharToMultiByte(static_cast<UINT>(encoding), WC_NO_BEST_FIT_CHARS, &c, 1,
                                       bytes, 2, nullptr, &usedDefault);
  if (made < 1 || usedDefault) return false;
  out.append(bytes, static_cast<size_t>(made));
  return true;
}

// The ANSI code pages that drawings name in their header: Thai, Japanese, Chinese
// (simplified and traditional), Korean, and the eight Windows code pages of Europe and
// the Middle East.
constexpr unsigned kDrawingCodePages[] = {874,  932,  936,  949,  950,  1250, 1251,
                                          1252, 1253, 1254, 1255, 1256, 1257, 1258};

}  // namespace

std::optional<TextEncoding> codePageNamed(std::string_view name) {
  name = trimmed(name);
  constexpr std::string_view kPrefix = "ANSI_";
  if (name.size() <= kPrefix.size() || name.size() > kPrefix.size() + 4) return std::nullopt;
  if (CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, name.data(),
                     static_cast<int>(kPrefix.size()), kPrefix.data(),
                     static_cast<int>(kPrefix.size())) != CSTR_EQUAL)
    return std::nullopt;
  unsigned number = 0;
  for (char digit : name.substr(kPrefix.size())) {
    if (digit < '0' || digit > '9') return std::nullopt;
    number = number * 10 + static_cast<unsigned>(digit - '0');
  }
  const bool known = std::find(std::begin(kDrawingCodePages), std::end(kDrawingCodePages),
                               number) != std::end(kDrawingCodePages);
  if (!known || !IsValidCodePage(number)) return std::nullopt;
  return static_cast<TextEncoding>(number);
}

std::string encodeText(const std::wstring& text, TextEncoding encoding) {
  std::string out;
  out.reserve(text.size());
  for (wchar_t c : text) {
    if (c >= 0x20 && c < 0x7F && c != L'\\') {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x80 || !inCodePage(c, encoding, out)) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\U+%04X", static_cast<unsigned>(c));
      out += escaped;
    }
  }
  return out;
}

std::wstring decodeText(std::string_view bytes, TextEncoding encoding) {
  std::wstring text = fromCodePage(bytes, encoding);
  std::wstring out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    int escaped = escapedCharacter(text, i);
    if (escaped < 0) {
      out.push_back(text[i]);
    } else {
      out.push_back(static_cast<wchar_t>(escaped));
      i += 6;
    }
  }
  return out;
}

namespace {

constexpr size_t kShownCharacters = 40;

struct ShownParts {
  std::wstring start;   // the characters shown
  std::wstring length;  // empty for a value shown whole
};

ShownParts shownParts(std::string_view text, TextEncoding encoding) {
  std::wstring decoded = decodeText(text, encoding);
  if (decoded.size() <= kShownCharacters) return {std::move(decoded), L""};
  size_t cut = kShownCharacters;
  // Not between the two halves of a character outside the basic plane.
  if (IS_HIGH_SURROGATE(decoded[cut - 1])) --cut;
  return {decoded.substr(0, cut) + L"...",
          L" (" + std::to_wstring(decoded.size()) + L" characters)"};
}

}  // namespace

std::wstring shownValue(std::string_view text, TextEncoding encoding) {
  ShownParts parts = shownParts(text, encoding);
  return parts.start + parts.length;
}

std::wstring quotedValue(std::string_view text, TextEncoding encoding) {
  ShownParts parts = shownParts(text, encoding);
  return L"\"" + parts.start + L"\"" + parts.length;
}

}  // namespace zvdb::dxf
