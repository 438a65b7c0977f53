// The few Win32 text calls of the drawing database: the system's own on Windows, and for
// the native fuzz build (tools/fuzz.sh) our declarations of them, done by
// win32_text_calls_native.cpp for exactly the code pages and flags the database uses.
#pragma once
#ifdef _WIN32
#include <windows.h>
#else
#include <cstdint>

using UINT = unsigned int;
using DWORD = std::uint32_t;
using BOOL = int;
using LCID = DWORD;
using LPBOOL = BOOL*;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;
constexpr UINT CP_UTF8 = 65001;
constexpr DWORD WC_NO_BEST_FIT_CHARS = 0x400;
constexpr LCID LOCALE_INVARIANT = 0x7F;
constexpr DWORD NORM_IGNORECASE = 1;
constexpr int CSTR_LESS_THAN = 1;
constexpr int CSTR_EQUAL = 2;
constexpr int CSTR_GREATER_THAN = 3;

// Text is UTF-16 in wchar_t units here as on Windows, so that lengths, surrogates and
// the \U+XXXX escapes behave the same.
inline bool IS_HIGH_SURROGATE(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }

// True for exactly the code pages the calls below read: 1252 and CP_UTF8.
BOOL IsValidCodePage(UINT codePage);
// Code pages 1252 and CP_UTF8, flags 0.
int MultiByteToWideChar(UINT codePage, DWORD flags, const char* bytes, int byteCount, wchar_t* wide,
                        int wideCount);
// Code page 1252, flags 0 or WC_NO_BEST_FIT_CHARS, no default character of the caller's.
int WideCharToMultiByte(UINT codePage, DWORD flags, const wchar_t* wide, int wideCount, char* bytes,
                        int byteCount, const char* defaultChar, LPBOOL usedDefault);
// LOCALE_INVARIANT, flags 0 or NORM_IGNORECASE; a count of -1 means up to the first 0.
// Equal as the callers ask; unlike the system it ignores no character, and orders ordinally.
int CompareStringA(LCID locale, DWORD flags, const char* a, int aCount, const char* b, int bCount);
int CompareStringOrdinal(const wchar_t* a, int aCount, const wchar_t* b, int bCount,
                         BOOL ignoreCase);
#endif
