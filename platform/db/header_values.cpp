// The working drawing's header values by name, for the host's system variables, so that the
// header's layout stays the database's own.
#include <cstddef>
#include <utility>
#include "working_header.h"
#include "zvdb_header.h"

namespace {

using zvdb::DrawingHeader;

// clang-format off
const std::pair<ZvDb::HeaderShort, short DrawingHeader::*> kShortFields[] = {
    {ZvDb::HeaderShort::kLunits,   &DrawingHeader::lunits},
    {ZvDb::HeaderShort::kLuprec,   &DrawingHeader::luprec},
    {ZvDb::HeaderShort::kAunits,   &DrawingHeader::aunits},
    {ZvDb::HeaderShort::kAuprec,   &DrawingHeader::auprec},
    {ZvDb::HeaderShort::kAngdir,   &DrawingHeader::angdir},
    {ZvDb::HeaderShort::kLimcheck, &DrawingHeader::limcheck},
};
// Both are angles in radians, and they pass through here unconverted.
const std::pair<ZvDb::HeaderReal, double DrawingHeader::*> kRealFields[] = {
    {ZvDb::HeaderReal::kAngbase, &DrawingHeader::angbase},
    {ZvDb::HeaderReal::kSnapang, &DrawingHeader::snapang},
};
// The limits are arrays, so the member pointers are to double[2] and one table entry reaches both
// coordinates.
const std::pair<ZvDb::HeaderPoint, double (DrawingHeader::*)[2]> kPointFields[] = {
    {ZvDb::HeaderPoint::kLimmin, &DrawingHeader::limmin},
    {ZvDb::HeaderPoint::kLimmax, &DrawingHeader::limmax},
};
// clang-format on

// The header's field behind the value; null for a value outside its enumeration.
template <typename Value, typename Field, std::size_t N>
Field fieldOf(const std::pair<Value, Field> (&fields)[N], Value value) {
  for (const auto& [which, field] : fields) {
    if (which == value) return field;
  }
  // A null member pointer tests as false. Callers check it before applying it to the header, as
  // applying a null one is undefined.
  return nullptr;
}

}  // namespace

short zvdbHeaderShort(ZvDb::HeaderShort value) {
  const auto field = fieldOf(kShortFields, value);
  // An unknown value reads as 0, which a caller can't tell from a stored 0 such as the default
  // AUNITS.
  return field ? zvdbWorkingHeader().*field : 0;
}

void zvdbSetHeaderShort(ZvDb::HeaderShort value, short to) {
  // An unknown value changes nothing. A known one is stored as given, so keeping within the ranges
  // noted in DrawingHeader is up to the caller.
  if (const auto field = fieldOf(kShortFields, value)) zvdbWorkingHeader().*field = to;
}

double zvdbHeaderReal(ZvDb::HeaderReal value) {
  const auto field = fieldOf(kRealFields, value);
  return field ? zvdbWorkingHeader().*field : 0.0;
}

void zvdbSetHeaderReal(ZvDb::HeaderReal value, double to) {
  if (const auto field = fieldOf(kRealFields, value)) zvdbWorkingHeader().*field = to;
}

ZvGePoint2d zvdbHeaderPoint(ZvDb::HeaderPoint value) {
  const auto field = fieldOf(kPointFields, value);
  if (!field) return {};
  // Points into the header itself; the return below copies both coordinates out.
  const double* point = zvdbWorkingHeader().*field;
  return {point[0], point[1]};
}

void zvdbSetHeaderPoint(ZvDb::HeaderPoint value, const ZvGePoint2d& to) {
  if (const auto field = fieldOf(kPointFields, value)) {
    // Writes go straight into the working header, x then y, with no check that the lower limit
    // stays below the upper.
    double* point = zvdbWorkingHeader().*field;
    point[0] = to.x;
    point[1] = to.y;
  }
}
