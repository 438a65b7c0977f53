// Text written in every unit system and precision reads back as the same value, within
// what the precision shows, and writing that value again gives the same text.
#include <cmath>
#include <string>

#include "header_reset.h"
#include "round_trip_tolerance.h"
#include "zvdb_units.h"

namespace {

using units_round_trip::angleDifference;
using units_round_trip::angleTolerance;
using units_round_trip::distanceTolerance;

using UnitRoundTripTest = WorkingHeaderTest;

std::wstring distanceText(double value, int unit, int prec) {
  wchar_t buf[64] = L"";
  EXPECT_EQ(zvdbRToS(value, unit, prec, buf, 64), ZV_NORMAL);
  return buf;
}

TEST_F(UnitRoundTripTest, DistancesInEveryUnitAndPrecision) {
  const double values[] = {0.0,  0.001,    0.5,       1.0,        3.14159265358979, 11.9999,  12.0,
                           15.5, 100.0625, 1234.5678, 98765.4321, 1e7 + 0.3,        2.0 / 3.0};
  for (int unit = 1; unit <= 5; ++unit) {
    for (int prec = 0; prec <= 8; ++prec) {
      for (const double magnitude : values) {
        for (const double value : {magnitude, -magnitude}) {
          const std::wstring text = distanceText(value, unit, prec);
          SCOPED_TRACE(testing::Message() << value << " unit " << unit << " prec " << prec
                                          << " text " << testing::PrintToString(text));
          for (const int readUnit : {unit, -1}) {
            double read = 0.0;
            ASSERT_EQ(zvdbDisToF(text.c_str(), readUnit, &read), ZV_NORMAL);
            EXPECT_NEAR(read, value, distanceTolerance(value, unit, prec));
            EXPECT_EQ(distanceText(read, unit, prec), text);
          }
        }
      }
    }
  }
}

std::wstring angleText(double radians) {
  wchar_t buf[64] = L"";
  qformat(3, buf, 64, &radians, false, 36);
  return buf;
}

// The formatter writes relative angles; what getang returns, taken back relative to
// ANGBASE in the ANGDIR sense, is the same angle up to whole turns.
TEST_F(UnitRoundTripTest, AnglesInEveryUnitAndPrecision) {
  const double values[] = {0.0,   0.001, 1.0,   12.5042, 45.0,        89.99,   123.456789,
                           180.0, 270.5, 359.4, -30.0,   -123.456789, -400.25, 1000.125};
  struct Base {
    double angbaseDegrees;
    short angdir;
  };
  for (const Base base : {Base{0, 0}, Base{37.5, 1}, Base{-90, 0}}) {
    header().angbase = degrees(base.angbaseDegrees);
    header().angdir = base.angdir;
    const double sense = base.angdir ? -1.0 : 1.0;
    for (short aunits = 0; aunits <= 4; ++aunits) {
      for (short prec = 0; prec <= 8; ++prec) {
        header().aunits = aunits;
        header().auprec = prec;
        const double tolerance = angleTolerance(aunits, prec);
        for (const double valueDegrees : values) {
          const double value = degrees(valueDegrees);
          const std::wstring text = angleText(value);
          SCOPED_TRACE(testing::Message()
                       << valueDegrees << " AUNITS " << aunits << " AUPREC " << prec << " ANGBASE "
                       << base.angbaseDegrees << " ANGDIR " << base.angdir << " text "
                       << testing::PrintToString(text));
          double out = 0.0;
          ASSERT_TRUE(getang(text.c_str(), 0, nullptr, &out, nullptr));
          const double relative = (out - header().angbase) * sense;
          EXPECT_NEAR(angleDifference(relative, value), 0.0, tolerance);
          EXPECT_EQ(std::signbit(relative) && relative != 0.0, value < 0.0);
          EXPECT_EQ(angleText(relative), text);
        }
      }
    }
  }
}

}  // namespace
