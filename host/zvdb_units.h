// The host's distance and angle text: display text of values in the drawing's units, and
// the values of typed text. The forms are listed in platform/db/units/*_format.h and
// *_parse.h; units and precisions are the LUNITS, LUPREC, AUNITS, AUPREC codes.
#pragma once
#include <cstddef>

#include "zvcore_result.h"
#include "zvexport.h"

// Writes `value` as text in linear unit `unit` (1 to 5, -1 the drawing's LUNITS) at
// precision `prec` (0 to 8, -1 the drawing's LUPREC) into `buf` of `size` characters.
// ZV_NORMAL when written. ZV_ERROR for a unit or precision out of range, a value that is not
// finite, or a text (with its terminator) longer than `size`: `buf` then holds an empty
// text, when `size` is at least 1. Nothing is ever written past `size`.
ZV_DB_API int zvdbRToS(double value, int unit, int prec, wchar_t* buf, size_t size);

// Reads the distance in `text` into *out. `unit` 1 to 5 accepts the forms that unit
// writes, plus plain and scientific numbers; -1 accepts every form. ZV_NORMAL when
// read; ZV_ERROR, with *out unchanged, for any other text or unit.
ZV_DB_API int zvdbDisToF(const wchar_t* text, int unit, double* out);

// Reads the angle in `text` in the drawing's AUNITS (or by its own d, g or r suffix) and
// writes the host's absolute angle in radians to *out: ANGBASE plus the typed angle in
// the ANGDIR sense. A surveyor's bearing ("N45d30'E") is already a compass direction
// (east 0, north π/2, counter-clockwise) and is written as it is. When `typed` is not
// null it receives the angle relative to ANGBASE in the ANGDIR sense. `mode` and
// `database` are accepted for the callers' sake and not used: there is one working
// drawing. False, with *out and *typed unchanged, for text that is no angle.
ZV_DB_API bool getang(const wchar_t* text, int mode, double* typed, double* out, void* database);

// Writes the relative angle *angle (radians, no ANGBASE) as text in the drawing's AUNITS
// and AUPREC into `buf` of `size` characters: its sign, then its magnitude reduced to one
// turn. In degrees and d/m/s a full turn reads like zero ("0", and "-0" for minus a full
// turn); in grads and radians it is written in full ("400g", "6.2832r" at AUPREC 4).
// Surveyor's units write degrees/minutes/seconds. The first, fifth and sixth arguments (callers
// pass 3, false and 36) are accepted and not used. For a null or non-finite angle, units out of
// range, or a text longer than `size`, `buf` holds an empty text (when `size` >= 1).
// Also exported as "?qformat@@YAXHPEA_W_KPEBN_NI@Z", the name callers look up.
ZV_DB_API void qformat(int, wchar_t* buf, unsigned long long size, const double* angle, bool,
                       unsigned int);
