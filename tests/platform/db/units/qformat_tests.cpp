// qformat: the export under its decorated name, the text of each AUNITS and AUPREC, the
// reduction to one turn with the sign kept, and full turns: like zero in the degree units,
// in full in grads and radians.
#include <windows.h>

#include <algorithm>
#include <span>
#include <string>

#include "header_reset.h"
#include "zvdb_units.h"

namespace {

using QformatFn = void (*)(int, wchar_t*, unsigned long long, const double*, bool, unsigned int);

// Called the way the module calls it: through the decorated export, with 3, false, 36.
std::wstring formatted(double radians) {
  static const auto entry = reinterpret_cast<QformatFn>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"zvdb21.dll"), "?qformat@@YAXHPEA_W_KPEBN_NI@Z")));
  if (entry == nullptr) return L"<no export>";
  wchar_t buf[64] = L"unwritten";
  entry(3, buf, 64, &radians, false, 36);
  return buf;
}

struct FormatCase {
  short aunits;
  short auprec;
  double radians;
  const wchar_t* text;
};

class QformatTest : public WorkingHeaderTest {
 protected:
  void expectTexts(std::span<const FormatCase> cases) {
    for (const FormatCase& c : cases) {
      SCOPED_TRACE(testing::Message()
                   << "AUNITS " << c.aunits << " AUPREC " << c.auprec << " " << c.radians);
      header().aunits = c.aunits;
      header().auprec = c.auprec;
      EXPECT_EQ(formatted(c.radians), c.text);
    }
  }
};

TEST_F(QformatTest, DecoratedExportIsTheFormatter) {
  const FARPROC entry =
      GetProcAddress(GetModuleHandleW(L"zvdb21.dll"), "?qformat@@YAXHPEA_W_KPEBN_NI@Z");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(reinterpret_cast<void*>(entry), reinterpret_cast<void*>(&qformat));
}

TEST_F(QformatTest, WritesEachUnitsRelativeText) {
  const FormatCase cases[] = {
      {0, 0, degrees(45), L"45"},
      {0, 4, degrees(45.5), L"45.5000"},
      {0, 2, -degrees(30), L"-30.00"},
      {0, 0, 0.0, L"0"},
      {0, 2, -0.0, L"0.00"},
      {0, 0, -1e-9, L"-0"},  // the sign, then the magnitude
      {1, 0, degrees(45.25), L"45d"},
      {1, 1, degrees(45.5), L"45d30'"},
      {1, 2, degrees(45.5), L"45d30'"},
      {1, 3, degrees(45.5), L"45d30'0\""},
      {1, 4, degrees(12 + 30 / 60.0 + 15.12 / 3600), L"12d30'15\""},
      {1, 5, degrees(45.5), L"45d30'0.0\""},
      {1, 8, degrees(12 + 30 / 60.0 + 15.1234 / 3600), L"12d30'15.1234\""},
      {1, 6, degrees(1.0 / 3600 * 5.07), L"0d0'5.07\""},
      {1, 3, degrees(59.99999), L"60d0'0\""},  // 59.964" carries into the degrees
      {1, 1, -degrees(0.5), L"-0d30'"},
      {2, 2, degrees(45), L"50.00g"},
      {2, 4, -kPi, L"-200.0000g"},
      {3, 4, kPi / 4, L"0.7854r"},
      {3, 4, 6.2831, L"6.2831r"},
      {3, 0, 3.0, L"3r"},
      {3, 0, 6.2, L"6r"},                   // 6 radians is no full turn, though 2π also shows as 6
      {4, 4, degrees(45.5), L"45d30'0\""},  // surveyor's: degrees/minutes/seconds
      {4, 0, degrees(90), L"90d"},
  };
  expectTexts(cases);
}

// ANGBASE and ANGDIR never enter: the text is of the relative angle.
TEST_F(QformatTest, IgnoresAngleBaseAndDirection) {
  header().angbase = degrees(90);
  header().angdir = 1;
  EXPECT_EQ(formatted(degrees(30)), L"30");
}

TEST_F(QformatTest, ReducesTheMagnitudeToOneTurnAndKeepsTheSign) {
  const FormatCase cases[] = {
      {0, 0, -degrees(450), L"-90"},         {0, 0, degrees(450), L"90"},
      {0, 2, degrees(720 + 12.5), L"12.50"}, {1, 1, -degrees(3 * 360 + 45.5), L"-45d30'"},
      {2, 0, degrees(360 + 90), L"100g"},    {3, 2, 2 * kPi + 1, L"1.00r"},
  };
  expectTexts(cases);
}

// Converted to degrees or grads before the reduction, 1e300 radians would overflow.
TEST_F(QformatTest, ReducesHugeAnglesInEveryUnit) {
  for (short aunits = 0; aunits <= 4; ++aunits) {
    SCOPED_TRACE(testing::Message() << "AUNITS " << aunits);
    header().aunits = aunits;
    const std::wstring text = formatted(-1e300);
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text[0], L'-');
    EXPECT_LT(std::stod(text.substr(1)), 400.0);
  }
}

TEST_F(QformatTest, WritesAFullTurnLikeZeroInTheDegreeUnits) {
  const double almostFullTurn = degrees(359.9999999);
  const FormatCase cases[] = {
      {0, 0, 2 * kPi, L"0"},
      {0, 0, -2 * kPi, L"-0"},
      {0, 0, almostFullTurn, L"0"},
      {0, 0, -almostFullTurn, L"-0"},
      {0, 4, almostFullTurn, L"0.0000"},
      {0, 8, almostFullTurn, L"359.99999990"},
      {0, 0, degrees(359.6), L"0"},  // reads as 360 at no decimals
      {0, 0, degrees(359.4), L"359"},
      {1, 0, 2 * kPi, L"0d"},
      {1, 3, -2 * kPi, L"-0d0'0\""},
      {1, 4, degrees(359.99999), L"0d0'0\""},
      {4, 0, 2 * kPi, L"0d"},
      {0, 0, 4 * kPi, L"0"},
  };
  expectTexts(cases);
}

// No caller puts a full turn back in front of a zero here, so the text says it.
TEST_F(QformatTest, WritesAFullTurnInFullInGradsAndRadians) {
  const FormatCase cases[] = {
      {2, 0, 2 * kPi, L"400g"},
      {2, 2, 2 * kPi, L"400.00g"},
      {2, 4, -2 * kPi, L"-400.0000g"},
      {2, 0, degrees(359.9), L"400g"},  // reads as a full turn at no decimals
      {2, 0, 4 * kPi, L"400g"},         // whole turns reduce to one full turn
      {2, 4, 2 * kPi + 1e-9, L"400.0000g"},
      {2, 4, 2 * kPi + degrees(90), L"100.0000g"},
      {2, 0, 0.0, L"0g"},
      {2, 0, 1e-9, L"0g"},  // a tiny angle is no full turn
      {3, 4, 2 * kPi, L"6.2832r"},
      {3, 4, -2 * kPi, L"-6.2832r"},
      {3, 0, 2 * kPi, L"6r"},
      {3, 8, 2 * kPi, L"6.28318531r"},
      {3, 4, 2 * kPi - 0.00001, L"6.2832r"},
      {3, 4, 6.28315, L"6.2832r"},  // reads as a full turn at four decimals
      {3, 4, 6.28314, L"6.2831r"},
      {3, 4, 6 * kPi, L"6.2832r"},
      {3, 4, 2 * kPi - 1e-15, L"6.2832r"},
      {3, 4, 0.0, L"0.0000r"},
      {3, 0, 2 * kPi + 0.1, L"6r"},
      {3, 0, 2 * kPi + 0.3, L"0r"},  // "6r" would lie 0.58 from the angle
  };
  expectTexts(cases);
}

TEST_F(QformatTest, LeavesEmptyTextWhenItCannotWriteAndNeverWritesPastTheBuffer) {
  const double angle = degrees(123.5);
  header().auprec = 1;  // "123.5": 5 characters and the terminator
  wchar_t buf[16];
  for (unsigned long long size = 1; size <= 6; ++size) {
    SCOPED_TRACE(testing::Message() << "size " << size);
    std::fill(std::begin(buf), std::end(buf), L'#');
    qformat(3, buf, size, &angle, false, 36);
    EXPECT_EQ(std::wstring(buf), size == 6 ? L"123.5" : L"");
    EXPECT_EQ(buf[size], L'#');
  }
  wchar_t untouched[4] = L"abc";
  qformat(3, untouched, 0, &angle, false, 36);
  EXPECT_EQ(std::wstring(untouched), L"abc");
  qformat(3, nullptr, 64, &angle, false, 36);

  struct BadCase {
    short aunits;
    short auprec;
    double radians;
    bool nullAngle;
  };
  const BadCase cases[] = {{0, 0, 1.0, true},  {0, 0, 1.0 / 0.0, false}, {0, 0, 0.0 / 0.0, false},
                           {5, 0, 1.0, false}, {-1, 0, 1.0, false},      {0, 9, 1.0, false}};
  for (const BadCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "AUNITS " << c.aunits << " AUPREC " << c.auprec << " " << c.radians);
    header().aunits = c.aunits;
    header().auprec = c.auprec;
    wchar_t stale[64] = L"stale";
    qformat(3, stale, 64, c.nullAngle ? nullptr : &c.radians, false, 36);
    EXPECT_EQ(stale[0], L'\0');
  }
}

}  // namespace
