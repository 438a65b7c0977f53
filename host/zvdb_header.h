// The working drawing's header values that the host's system variables of the same names
// read and write: linear and angular units, the angle base and direction, the snap angle,
// the limits.
#pragma once
#include "zvdb_geometry.h"
#include "zvexport.h"

namespace ZvDb {
enum class HeaderShort { kLunits, kLuprec, kAunits, kAuprec, kAngdir, kLimcheck };
enum class HeaderReal { kAngbase, kSnapang };  // radians
enum class HeaderPoint { kLimmin, kLimmax };
}  // namespace ZvDb

// The values live in the working drawing's header, so they are saved and undone with the
// drawing. With no drawing open they live in a header that is no drawing's, lost when the
// next drawing becomes current. A value outside these enumerations reads as 0 and is not
// stored.
ZV_DB_API short zvdbHeaderShort(ZvDb::HeaderShort value);
ZV_DB_API void zvdbSetHeaderShort(ZvDb::HeaderShort value, short to);
ZV_DB_API double zvdbHeaderReal(ZvDb::HeaderReal value);
ZV_DB_API void zvdbSetHeaderReal(ZvDb::HeaderReal value, double to);
ZV_DB_API ZvGePoint2d zvdbHeaderPoint(ZvDb::HeaderPoint value);
ZV_DB_API void zvdbSetHeaderPoint(ZvDb::HeaderPoint value, const ZvGePoint2d& to);
