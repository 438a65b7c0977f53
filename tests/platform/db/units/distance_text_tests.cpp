// zvdbRToS and zvdbDisToF: the exact text of each linear unit, the forms read back, the
// texts refused, the caller's buffer, and the working drawing's settings for -1.
#include <algorithm>
#include <string>

#include "header_reset.h"
#include "zvdb_units.h"

namespace {

std::wstring format(double value, int unit, int prec) {
  wchar_t buf[64] = L"unwritten";
  EXPECT_EQ(zvdbRToS(value, unit, prec, buf, 64), ZV_NORMAL);
  return buf;
}

using DistanceTextTest = WorkingHeaderTest;

struct FormatCase {
  double value;
  int unit;
  int prec;
  const wchar_t* text;
};

TEST_F(DistanceTextTest, WritesEachUnitsForm) {
  const FormatCase cases[] = {
      {15.5, 1, 4, L"1.5500E+01"},
      {15.5, 2, 4, L"15.5000"},
      {15.5, 3, 4, L"1'-3.5000\""},
      {15.5, 4, 4, L"1'-3 1/2\""},
      {15.5, 5, 4, L"15 1/2"},
      {-15.5, 1, 4, L"-1.5500E+01"},
      {-15.5, 2, 4, L"-15.5000"},
      {-15.5, 3, 4, L"-1'-3.5000\""},
      {-15.5, 4, 4, L"-1'-3 1/2\""},
      {-15.5, 5, 4, L"-15 1/2"},
      {0.0, 1, 0, L"0E+00"},
      {0.0, 2, 0, L"0"},
      {0.0, 3, 2, L"0'-0.00\""},
      {0.0, 4, 0, L"0'-0\""},
      {0.0, 5, 3, L"0"},
      {1234.5678, 1, 2, L"1.23E+03"},
      {1e-5, 1, 3, L"1.000E-05"},
      {1e300, 1, 1, L"1.0E+300"},
      {1e20, 2, 0, L"100000000000000000000"},
      {2.5, 2, 0, L"2"},  // half to even, on the exact value
      {3.5, 2, 0, L"4"},
      {0.5, 5, 4, L"1/2"},
      {-0.5, 5, 4, L"-1/2"},
      {3.375, 4, 8, L"0'-3 3/8\""},  // 96/256 reduced
      {3.375, 4, 2, L"0'-3 1/2\""},  // 13.5 quarters round away from zero
      {40.0, 4, 8, L"3'-4\""},
      {2.2, 4, 0, L"0'-2\""},
      // Inches that round up to a whole foot carry into the feet.
      {11.99999, 3, 2, L"1'-0.00\""},
      {23.999, 4, 3, L"2'-0\""},
      {0.999, 5, 3, L"1"},
      // A negative value whose text reads as zero has no sign.
      {-0.00001, 2, 4, L"0.0000"},
      {-0.01, 5, 2, L"0"},
      {-0.001, 4, 3, L"0'-0\""},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " unit " << c.unit << " prec " << c.prec);
    EXPECT_EQ(format(c.value, c.unit, c.prec), c.text);
  }
}

struct ReadCase {
  const wchar_t* text;
  int unit;
  double value;
};

TEST_F(DistanceTextTest, ReadsEveryForm) {
  // clang-format off
  const ReadCase cases[] = {
      {L"15.5", -1, 15.5},         {L"  15.5  ", -1, 15.5},      {L"\t-15.5\t", -1, -15.5},
      {L"+2", -1, 2.0},            {L".5", -1, 0.5},             {L"5.", -1, 5.0},
      {L"1.55E+01", -1, 15.5},     {L"1.55e1", -1, 15.5},        {L"-2.5E-01", -1, -0.25},
      {L"1'", -1, 12.0},           {L"1'-3.5\"", -1, 15.5},      {L"1'3.5", -1, 15.5},
      {L"1' 3\"", -1, 15.0},       {L"3.5\"", -1, 3.5},          {L"1.5'", -1, 18.0},
      {L"1'-3 1/2\"", -1, 15.5},   {L"1'-3-1/2\"", -1, 15.5},    {L"-1'-3\"", -1, -15.0},
      {L"1'-15\"", -1, 27.0},      {L"1'-1/2\"", -1, 12.5},      {L"1/2\"", -1, 0.5},
      {L"31/2", -1, 15.5},         {L"15 1/2", -1, 15.5},        {L"15-1/2", -1, 15.5},
      {L"-15 1/2", -1, -15.5},     {L"1.5500E+01", 1, 15.5},     {L"15", 1, 15.0},
      {L"15.5", 2, 15.5},          {L"1.5e1", 2, 15.0},          {L"1'-3.5\"", 3, 15.5},
      {L"15.5", 3, 15.5},          {L"1'-3 1/2\"", 4, 15.5},     {L"1'-3.5\"", 4, 15.5},
      {L"15.5", 4, 15.5},          {L"15 1/2", 5, 15.5},         {L"15.5", 5, 15.5},
  };
  // clang-format on
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "text " << testing::PrintToString(std::wstring(c.text)) << " unit " << c.unit);
    double out = -1.0;
    ASSERT_EQ(zvdbDisToF(c.text, c.unit, &out), ZV_NORMAL);
    EXPECT_DOUBLE_EQ(out, c.value);
  }
}

struct RefusedCase {
  const wchar_t* text;
  int unit;
};

TEST_F(DistanceTextTest, RefusesWhatIsNoDistanceAndKeepsTheOutput) {
  // clang-format off
  const RefusedCase cases[] = {
      {L"", -1},          {L"   ", -1},       {L"abc", -1},        {L"1.2.3", -1},
      {L"1..2", -1},      {L"1'2'3", -1},     {L"-", -1},          {L"+", -1},
      {L"--1", -1},       {L"+-1", -1},       {L"- 1", -1},        {L"1e400", -1},
      {L"-1e999", -1},    {L"inf", -1},       {L"nan", -1},        {L"1e", -1},
      {L"1/0", -1},       {L"1 1/0", -1},     {L"1'-", -1},        {L"1'-x", -1},
      {L"12\"\"", -1},    {L"1/2/3", -1},     {L"1 2", -1},        {L"1,5", -1},
      {L"15 1/2x", -1},   {L"1.5E+01\"", -1}, {L"1.5e1'", -1},     {L"\x0663", -1},
      {L"1\"'", -1},      {L"1'-3\"4", -1},
      // A unit other than -1 reads only its own forms and plain numbers.
      {L"1'-3 1/2\"", 3}, {L"1/2", 3},        {L"15 1/2", 2},      {L"1'", 2},
      {L"1'", 5},         {L"3\"", 1},
      // No such unit.
      {L"15", 0},         {L"15", 6},         {L"15", -2},
  };
  // clang-format on
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "text " << testing::PrintToString(std::wstring(c.text)) << " unit " << c.unit);
    double out = 123.25;
    EXPECT_EQ(zvdbDisToF(c.text, c.unit, &out), ZV_ERROR);
    EXPECT_EQ(out, 123.25);
  }
}

TEST_F(DistanceTextTest, RefusesMissingTextOrOutput) {
  double out = 1.0;
  EXPECT_EQ(zvdbDisToF(nullptr, -1, &out), ZV_ERROR);
  EXPECT_EQ(out, 1.0);
  EXPECT_EQ(zvdbDisToF(L"1", -1, nullptr), ZV_ERROR);
}

// The guard characters after `size` show that nothing is written past it.
TEST_F(DistanceTextTest, NeverWritesPastTheBufferAndLeavesEmptyTextOnFailure) {
  const std::wstring text = L"15.5000";
  wchar_t buf[16];
  for (size_t size = 1; size <= text.size() + 1; ++size) {
    SCOPED_TRACE(testing::Message() << "size " << size);
    std::fill(std::begin(buf), std::end(buf), L'#');
    const int result = zvdbRToS(15.5, 2, 4, buf, size);
    if (size == text.size() + 1) {
      EXPECT_EQ(result, ZV_NORMAL);
      EXPECT_EQ(std::wstring(buf), text);
    } else {
      EXPECT_EQ(result, ZV_ERROR);
      EXPECT_EQ(buf[0], L'\0');
    }
    EXPECT_EQ(buf[size], L'#');
  }
}

TEST_F(DistanceTextTest, FailsWithEmptyTextForBadUnitPrecisionOrValue) {
  struct BadCase {
    double value;
    int unit;
    int prec;
  };
  const BadCase cases[] = {{1.0, 0, 4},  {1.0, 6, 4},       {1.0, -2, 4},       {1.0, 2, 9},
                           {1.0, 2, -2}, {1.0 / 0.0, 2, 4}, {-1.0 / 0.0, 4, 4}, {0.0 / 0.0, 1, 4}};
  for (const BadCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " unit " << c.unit << " prec " << c.prec);
    wchar_t buf[64] = L"stale";
    EXPECT_EQ(zvdbRToS(c.value, c.unit, c.prec, buf, 64), ZV_ERROR);
    EXPECT_EQ(buf[0], L'\0');
  }
  wchar_t untouched[4] = L"abc";
  EXPECT_EQ(zvdbRToS(1.0, 2, 4, untouched, 0), ZV_ERROR);
  EXPECT_EQ(std::wstring(untouched), L"abc");
  EXPECT_EQ(zvdbRToS(1.0, 2, 4, nullptr, 64), ZV_ERROR);
}

TEST_F(DistanceTextTest, MinusOneTakesTheWorkingDrawingsSettings) {
  struct SettingCase {
    short lunits;
    short luprec;
    int unit;
    int prec;
    const wchar_t* text;
  };
  // clang-format off
  const SettingCase cases[] = {
      {2, 4, -1, -1, L"15.5000"},     {4, 2, -1, -1, L"1'-3 1/2\""}, {3, 1, -1, -1, L"1'-3.5\""},
      {3, 1, 2, -1, L"15.5"},          {3, 1, -1, 3, L"1'-3.500\""},  {1, 0, -1, -1, L"2E+01"},
      {5, 3, 2, 2, L"15.50"},
  };
  // clang-format on
  for (const SettingCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "LUNITS " << c.lunits << " LUPREC " << c.luprec);
    header().lunits = c.lunits;
    header().luprec = c.luprec;
    EXPECT_EQ(format(15.5, c.unit, c.prec), c.text);
  }
  header().luprec = 9;
  wchar_t buf[64];
  EXPECT_EQ(zvdbRToS(15.5, -1, -1, buf, 64), ZV_ERROR);
}

// Unit -1 reads every form whatever LUNITS says, as a person types what they know.
TEST_F(DistanceTextTest, ReadingWithMinusOneAcceptsEveryFormInEveryUnit) {
  for (short lunits = 1; lunits <= 5; ++lunits) {
    SCOPED_TRACE(testing::Message() << "LUNITS " << lunits);
    header().lunits = lunits;
    for (const wchar_t* text : {L"1.55E+01", L"15.5", L"1'-3.5\"", L"1'-3 1/2\"", L"15 1/2"}) {
      double out = 0.0;
      EXPECT_EQ(zvdbDisToF(text, -1, &out), ZV_NORMAL)
          << testing::PrintToString(std::wstring(text));
      EXPECT_DOUBLE_EQ(out, 15.5);
    }
  }
}

}  // namespace
