// The working header's values by name: each name reads and writes its own field of the
// working drawing's header, and a value outside the names reads as 0 and changes nothing.
#include <gtest/gtest.h>
#include "drawing_header.h"
#include "working_header.h"
#include "zvdb_header.h"

namespace {

using zvdb::DrawingHeader;

// Checks the header accessors from both sides: a value is stored by name and looked up in the
// struct, then stored in the struct and fetched by name. The tests share one global header, the
// reference that zvdbWorkingHeader() returns, so the fixture overwrites it with a default
// DrawingHeader before and after each test. Shorts run through a table of name and field; the two
// reals and the two points are set side by side, so that a mix-up between them shows.
class HeaderValues : public ::testing::Test {
 protected:
  void SetUp() override { zvdbWorkingHeader() = DrawingHeader{}; }
  void TearDown() override { zvdbWorkingHeader() = DrawingHeader{}; }
  static DrawingHeader& header() { return zvdbWorkingHeader(); }
};

// The field is a pointer to member, bound to no object, so one row can be applied both to the
// working header and to a default DrawingHeader.
struct ShortCase {
  ZvDb::HeaderShort value;
  short DrawingHeader::*field;
};

// clang-format off
const ShortCase kShortCases[] = {
    {ZvDb::HeaderShort::kLunits,   &DrawingHeader::lunits},
    {ZvDb::HeaderShort::kLuprec,   &DrawingHeader::luprec},
    {ZvDb::HeaderShort::kAunits,   &DrawingHeader::aunits},
    {ZvDb::HeaderShort::kAuprec,   &DrawingHeader::auprec},
    {ZvDb::HeaderShort::kAngdir,   &DrawingHeader::angdir},
    {ZvDb::HeaderShort::kLimcheck, &DrawingHeader::limcheck},
};
// clang-format on

TEST_F(HeaderValues, EachShortHasItsOwnField) {
  // Incremented before use, so the first row writes 11 and then 111, the second 12 and 112. No
  // number repeats, and a value left by an earlier row cannot satisfy a later one.
  short distinct = 10;
  for (const ShortCase& c : kShortCases) {
    SCOPED_TRACE(static_cast<int>(c.value));
    zvdbSetHeaderShort(c.value, ++distinct);
    EXPECT_EQ(header().*c.field, distinct);
    header().*c.field = static_cast<short>(distinct + 100);
    EXPECT_EQ(zvdbHeaderShort(c.value), distinct + 100);
  }
}

TEST_F(HeaderValues, AngbaseAndSnapangHaveTheirOwnFields) {
  zvdbSetHeaderReal(ZvDb::HeaderReal::kAngbase, 0.25);
  EXPECT_EQ(header().angbase, 0.25);
  EXPECT_EQ(header().snapang, 0.0);
  zvdbSetHeaderReal(ZvDb::HeaderReal::kSnapang, 0.5);
  EXPECT_EQ(header().snapang, 0.5);
  EXPECT_EQ(header().angbase, 0.25);
  header().angbase = 1.5;
  header().snapang = 2.5;
  EXPECT_EQ(zvdbHeaderReal(ZvDb::HeaderReal::kAngbase), 1.5);
  EXPECT_EQ(zvdbHeaderReal(ZvDb::HeaderReal::kSnapang), 2.5);
}

TEST_F(HeaderValues, EachLimitIsItsOwnPoint) {
  zvdbSetHeaderPoint(ZvDb::HeaderPoint::kLimmin, {-1, -2});
  zvdbSetHeaderPoint(ZvDb::HeaderPoint::kLimmax, {30, 40});
  EXPECT_EQ(header().limmin[0], -1);
  EXPECT_EQ(header().limmin[1], -2);
  EXPECT_EQ(header().limmax[0], 30);
  EXPECT_EQ(header().limmax[1], 40);
  header().limmax[1] = 45;
  EXPECT_EQ(zvdbHeaderPoint(ZvDb::HeaderPoint::kLimmin), (ZvGePoint2d{-1, -2}));
  EXPECT_EQ(zvdbHeaderPoint(ZvDb::HeaderPoint::kLimmax), (ZvGePoint2d{30, 45}));
}

TEST_F(HeaderValues, ValueOutsideTheNamesReadsZeroAndChangesNothing) {
  const auto unknownShort = static_cast<ZvDb::HeaderShort>(99);
  const auto unknownPoint = static_cast<ZvDb::HeaderPoint>(99);
  zvdbSetHeaderShort(unknownShort, 7);
  zvdbSetHeaderReal(static_cast<ZvDb::HeaderReal>(99), 7.0);
  zvdbSetHeaderPoint(unknownPoint, {7, 7});
  EXPECT_EQ(zvdbHeaderShort(unknownShort), 0);
  EXPECT_EQ(zvdbHeaderPoint(unknownPoint), (ZvGePoint2d{}));
  // Compared with a default header, not with zeros, because a default need not be 0.
  const DrawingHeader defaults;
  for (const ShortCase& c : kShortCases) EXPECT_EQ(header().*c.field, defaults.*c.field);
  EXPECT_EQ(header().angbase, defaults.angbase);
  EXPECT_EQ(header().snapang, defaults.snapang);
  EXPECT_EQ(header().limmax[0], defaults.limmax[0]);
  EXPECT_EQ(header().limmin[0], defaults.limmin[0]);
}

}  // namespace
