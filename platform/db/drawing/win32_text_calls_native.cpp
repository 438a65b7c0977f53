// The Win32 text calls of win32_text_calls.h for the native fuzz build, as the system does
// them for the code pages and flags the drawing database uses; anything else fails.
#include "win32_text_calls.h"
#include <cwctype>
#include <locale.h>
#include <string>

namespace {

// Does the text conversions and comparisons without Windows, for code page 1252 and UTF-8. The
// conversions work through westernCharacter, westernByte and fromUtf8; both comparisons fold each
// character and leave the order to compareFolded. A result of 0 marks an unsupported request or a
// buffer that is too small. As on Windows, a caller passes an output size of 0 to learn the
// length, then calls again with a buffer.
constexpr UINT kWestern = 1252;

// Code page 1252 from 0x80 to 0x9F; the five bytes it leaves free stand for themselves.
constexpr wchar_t kWesternHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Outside 0x80 to 0x9F a byte equals its character: 0xE9 stays 0xE9, while 0x80 becomes 0x20AC.
wchar_t westernCharacter(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? kWesternHigh[byte - 0x80] : static_cast<wchar_t>(byte);
}

// The reverse of westernCharacter: 0x20AC is found at index 0 and gives 0x80. When it returns
// false, byte is untouched and the caller must fill it.
bool westernByte(wchar_t c, char& byte) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
    byte = static_cast<char>(c);
    return true;
  }
  for (int i = 0; i < 32; ++i) {
    if (kWesternHigh[i] == c) {
      byte = static_cast<char>(0x80 + i);
      return true;
    }
  }
  return false;
}

// UTF-8 to UTF-16 units; each maximal part of an ill-formed sequence becomes U+FFFD.
std::u16string fromUtf8(const unsigned char* s, size_t n) {
  std::u16string out;
  size_t i = 0;
  while (i < n) {
    unsigned char lead = s[i];
    if (lead < 0x80) {
      out.push_back(lead);
      ++i;
      continue;
    }
    // Stays 0 for bytes that cannot begin a sequence, 0x80 to 0xC1 and 0xF5 to 0xFF, which then
    // become one U+FFFD each.
    int length = 0;
    char32_t code = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2, code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3, code = lead & 0x0F;
      // Some leads narrow the range of the second byte: 0xE0 and 0xF0 to shut out overlong forms,
      // 0xED surrogates, and 0xF4 codes above 0x10FFFF.
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4, code = lead & 0x07;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    }
    size_t next = i + 1;
    bool whole = length > 0;
    for (int k = 1; whole && k < length; ++k, ++next) {
      unsigned char byte = next < n ? s[next] : 0;
      // Stops on the offending byte without consuming it, so that it is read again as a lead: E2
      // 82 41 gives U+FFFD and then "A".
      if (next >= n || byte < (k == 1 ? low : 0x80) || byte > (k == 1 ? high : 0xBF)) {
        whole = false;
        break;
      }
      code = (code << 6) | (byte & 0x3F);
    }
    if (!whole) {
      out.push_back(0xFFFD);
      i = next;
      continue;
    }
    if (code >= 0x10000) {
      // Splits the code into a surrogate pair: 0x1F600 less 0x10000 is 0xF600, which gives 0xD83D
      // and 0xDE00.
      code -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(code));
    }
    i = next;
  }
  return out;
}

// The system's case-insensitive ordinal comparison folds each unit to upper case.
wchar_t upperUnit(wchar_t c) {
  // Made once and kept, so that folding does not depend on the process's locale; plain towupper
  // serves only if it cannot be made.
  static const locale_t unicode =
      newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  // Half of a surrogate pair is no character by itself, so it is compared unfolded.
  if (c >= 0xD800 && c <= 0xDFFF) return c;
  wchar_t upper = unicode ? static_cast<wchar_t>(towupper_l(static_cast<wint_t>(c), unicode))
                          : static_cast<wchar_t>(towupper(static_cast<wint_t>(c)));
  return upper <= 0xFFFF ? upper : c;
}

template <class Char>
size_t countOf(const Char* text, int count) {
  if (count >= 0) return static_cast<size_t>(count);
  size_t n = 0;
  while (text[n]) ++n;
  return n;
}

// The first differing position decides, by folded value. If one string is the start of the other,
// the shorter is less: "ab" comes before "abc".
template <class Char, class Fold>
int compareFolded(const Char* a, size_t an, const Char* b, size_t bn, Fold fold) {
  for (size_t i = 0; i < an && i < bn; ++i) {
    auto x = fold(a[i]), y = fold(b[i]);
    if (x != y) return x < y ? CSTR_LESS_THAN : CSTR_GREATER_THAN;
  }
  if (an == bn) return CSTR_EQUAL;
  return an < bn ? CSTR_LESS_THAN : CSTR_GREATER_THAN;
}

}  // namespace

BOOL IsValidCodePage(UINT codePage) { return codePage == kWestern || codePage == CP_UTF8; }

int MultiByteToWideChar(UINT codePage, DWORD flags, const char* bytes, int byteCount, wchar_t* wide,
                        int wideCount) {
  if (flags != 0 || byteCount < 0 || (codePage != kWestern && codePage != CP_UTF8)) return 0;
  const auto* s = reinterpret_cast<const unsigned char*>(bytes);
  std::u16string units;
  if (codePage == CP_UTF8) {
    units = fromUtf8(s, static_cast<size_t>(byteCount));
  } else {
    for (int i = 0; i < byteCount; ++i)
      units.push_back(static_cast<char16_t>(westernCharacter(s[i])));
  }
  const int needed = static_cast<int>(units.size());
  if (wideCount == 0) return needed;
  // Refuses before writing, so a short buffer is left untouched.
  if (wideCount < needed) return 0;
  for (int i = 0; i < needed; ++i) wide[i] = units[static_cast<size_t>(i)];
  return needed;
}

int WideCharToMultiByte(UINT codePage, DWORD flags, const wchar_t* wide, int wideCount, char* bytes,
                        int byteCount, const char* defaultChar, LPBOOL usedDefault) {
  if (codePage != kWestern || (flags & ~WC_NO_BEST_FIT_CHARS) != 0 || defaultChar || wideCount < 0)
    return 0;
  if (usedDefault) *usedDefault = FALSE;
  // Each UTF-16 unit gives exactly one byte, so the size needed is the input length.
  if (byteCount == 0) return wideCount;
  if (byteCount < wideCount) return 0;
  for (int i = 0; i < wideCount; ++i) {
    if (!westernByte(wide[i], bytes[i])) {
      // A character outside the code page becomes "?" and is reported through usedDefault; a
      // surrogate pair becomes two.
      bytes[i] = '?';
      if (usedDefault) *usedDefault = TRUE;
    }
  }
  return wideCount;
}

int CompareStringA(LCID locale, DWORD flags, const char* a, int aCount, const char* b, int bCount) {
  if (locale != LOCALE_INVARIANT || (flags & ~NORM_IGNORECASE) != 0) return 0;
  auto fold = [flags](char c) {
    // Bytes become characters before folding, so that 0xE9 and 0xC9 are equal when case is
    // ignored.
    const wchar_t wide = westernCharacter(static_cast<unsigned char>(c));
    return (flags & NORM_IGNORECASE) ? upperUnit(wide) : wide;
  };
  return compareFolded(a, countOf(a, aCount), b, countOf(b, bCount), fold);
}

int CompareStringOrdinal(const wchar_t* a, int aCount, const wchar_t* b, int bCount,
                         BOOL ignoreCase) {
  auto fold = [ignoreCase](wchar_t c) { return ignoreCase ? upperUnit(c) : c; };
  return compareFolded(a, countOf(a, aCount), b, countOf(b, bCount), fold);
}
