// getang: the angle forms of each AUNITS, the absolute result under ANGBASE and ANGDIR
// (expected values worked out by hand), surveyor's bearings, and the texts refused.
#include <string>

#include "header_reset.h"
#include "zvdb_units.h"

namespace {

using GetangTest = WorkingHeaderTest;

constexpr double kTolerance = 1e-12;

struct AngleCase {
  short aunits;
  double angbaseDegrees;
  short angdir;
  const wchar_t* text;
  double absoluteDegrees;
  double typedDegrees;  // relative to ANGBASE, in the ANGDIR sense
};

TEST_F(GetangTest, ReturnsAnglebasePlusTheTypedAngleInTheAngdirSense) {
  const AngleCase cases[] = {
      // degrees
      {0, 0, 0, L"45", 45, 45},
      {0, 0, 0, L"  45  ", 45, 45},
      {0, 0, 0, L"+45", 45, 45},
      {0, 90, 0, L"30", 120, 30},
      {0, 90, 0, L"120", 210, 120},
      {0, 90, 1, L"30", 60, 30},
      {0, 0, 1, L"45", -45, 45},
      {0, 30, 1, L"120", -90, 120},
      {0, 90, 0, L"-450", -360, -450},
      {0, 0, 0, L"0", 0, 0},
      // degrees/minutes/seconds, and plain degrees in that unit
      {1, 0, 0, L"12d30'15\"", 12.5041666666666667, 12.5041666666666667},
      {1, 0, 0, L"12d30'15.5\"", 12.5043055555555556, 12.5043055555555556},
      {1, 0, 0, L"12d30'", 12.5, 12.5},
      {1, 0, 0, L"12D", 12, 12},
      {1, 0, 0, L"12.5", 12.5, 12.5},
      {1, 10, 1, L"-12d30'", 22.5, -12.5},
      // grads
      {2, 0, 0, L"50", 45, 45},
      {2, 0, 0, L"50g", 45, 45},
      {2, 90, 1, L"100", 0, 90},
      // radians
      {3, 0, 0, L"1", 57.295779513082321, 57.295779513082321},
      {3, 0, 0, L"45d", 45, 45},
      {3, 0, 0, L"50G", 45, 45},
      // explicit suffixes in degree units
      {0, 0, 0, L"1r", 57.295779513082321, 57.295779513082321},
      {0, 0, 0, L"3.14159265358979323846R", 180, 180},
      {0, 0, 0, L"100g", 90, 90},
      {0, 0, 0, L"12d30'", 12.5, 12.5},
      // surveyor's units: plain numbers are relative degrees...
      {4, 90, 0, L"45", 135, 45},
      {4, 0, 0, L"12d30'", 12.5, 12.5},
      // ...bearings are compass directions, whatever ANGBASE and ANGDIR say
      {4, 0, 0, L"N45d30'E", 44.5, 44.5},
      {4, 0, 0, L"N45dW", 135, 135},
      {4, 0, 0, L"S45dE", 315, 315},
      {4, 0, 0, L"S45dW", 225, 225},
      {4, 0, 0, L"N", 90, 90},
      {4, 0, 0, L"S", 270, 270},
      {4, 0, 0, L"E", 0, 0},
      {4, 0, 0, L"W", 180, 180},
      {4, 0, 0, L"N90dE", 0, 0},
      {4, 0, 0, L"S0dW", 270, 270},
      {4, 90, 1, L"N45dE", 45, 45},
      {4, 90, 0, L"N30E", 60, -30},
      {0, 0, 0, L"n45de", 45, 45},
  };
  for (const AngleCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "AUNITS " << c.aunits << " ANGBASE " << c.angbaseDegrees << " ANGDIR "
                 << c.angdir << " text " << testing::PrintToString(std::wstring(c.text)));
    header().aunits = c.aunits;
    header().angbase = degrees(c.angbaseDegrees);
    header().angdir = c.angdir;
    double typed = -1.0;
    double out = -1.0;
    ASSERT_TRUE(getang(c.text, 0, &typed, &out, nullptr));
    EXPECT_NEAR(out, degrees(c.absoluteDegrees), kTolerance);
    EXPECT_NEAR(typed, degrees(c.typedDegrees), kTolerance);
  }
}

TEST_F(GetangTest, RefusesWhatIsNoAngleAndKeepsTheOutputs) {
  // clang-format off
  const wchar_t* texts[] = {
      L"",       L"   ",     L"abc",     L"-",        L"+",       L"--4",    L"- 4",
      L"1.2.3",  L"45x",     L"1e2",     L"inf",      L"nan",     L"12dd",   L"45gr",
      L"12d30",  L"12d75'",  L"12d30'75\"", L"12d30'15", L"30'",  L"15\"",   L"12d15\"",
      L"N95dE",  L"N45d",    L"N45",     L"-N45dE",   L"NE",      L"N45dE5", L"N-45dE",
      L"EN",     L"45dN",    L"12 30",   L"\x0663",   L"1" L"0000000000000000000000000000000"
      L"00000000000000000000000000000000000000000000000000000000000000000000000000000000000"
      L"00000000000000000000000000000000000000000000000000000000000000000000000000000000000"
      L"00000000000000000000000000000000000000000000000000000000000000000000000000000000000"
      L"00000000000000000000000000000",
  };
  // clang-format on
  for (short aunits = 0; aunits <= 4; ++aunits) {
    header().aunits = aunits;
    for (const wchar_t* text : texts) {
      SCOPED_TRACE(testing::Message() << "AUNITS " << aunits << " text "
                                      << testing::PrintToString(std::wstring(text)));
      double typed = 7.0;
      double out = 8.0;
      EXPECT_FALSE(getang(text, 0, &typed, &out, nullptr));
      EXPECT_EQ(typed, 7.0);
      EXPECT_EQ(out, 8.0);
    }
  }
}

TEST_F(GetangTest, RefusesMissingTextOutputOrUnknownUnits) {
  double out = 8.0;
  EXPECT_FALSE(getang(nullptr, 0, nullptr, &out, nullptr));
  EXPECT_FALSE(getang(L"45", 0, nullptr, nullptr, nullptr));
  header().aunits = 5;
  EXPECT_FALSE(getang(L"45", 0, nullptr, &out, nullptr));
  EXPECT_EQ(out, 8.0);
  header().aunits = 0;
  EXPECT_TRUE(getang(L"45", 0, nullptr, &out, nullptr));
  EXPECT_NEAR(out, degrees(45), kTolerance);
}

}  // namespace
