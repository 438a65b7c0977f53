// Number text of DXF files: every double, and every angle through degrees, comes back
// bit for bit.
#include <gtest/gtest.h>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include "dxf_numbers.h"

namespace {

using namespace zvdb::dxf;

uint64_t bits(double value) { return std::bit_cast<uint64_t>(value); }

// Doubles of every size: random bit patterns, keeping the finite ones.
std::vector<double> sampleDoubles(int count) {
  std::mt19937_64 random(12345);
  std::vector<double> values{0.0,
                             -0.0,
                             0.1,
                             1.0 / 3,
                             1e-300,
                             5e-324,
                             1.7976931348623157e308,
                             std::numbers::pi,
                             -2.5,
                             123456789.123456789};
  while (static_cast<int>(values.size()) < count) {
    double value = std::bit_cast<double>(random());
    if (std::isfinite(value)) values.push_back(value);
  }
  return values;
}

TEST(DxfNumbers, RealsReadBackAsTheSameDouble) {
  for (double value : sampleDoubles(20000)) {
    double back = 1.0;
    ASSERT_TRUE(parseReal(formatReal(value), back)) << formatReal(value);
    ASSERT_EQ(bits(back), bits(value)) << formatReal(value);
  }
}

TEST(DxfNumbers, AnglesReadBackAsTheSameRadians) {
  std::mt19937_64 random(777);
  std::uniform_real_distribution<double> turns(-20.0, 20.0);
  std::vector<double> angles{0.0, -0.0, std::numbers::pi / 7, 1e-20, 1e10};
  for (int i = 0; i < 20000; ++i) angles.push_back(turns(random));
  for (double angle : angles) {
    std::string text = formatDegrees(angle);
    double back = 1.0;
    ASSERT_TRUE(parseDegrees(text, back)) << text;
    ASSERT_EQ(bits(back), bits(angle)) << text;
  }
}

// Above about 3e306 radians the degrees pass a double's range; their text reads back too.
TEST(DxfNumbers, AnglesOfEverySizeReadBackAsTheSameRadians) {
  for (double angle : sampleDoubles(20000)) {
    std::string text = formatDegrees(angle);
    double back = 1.0;
    ASSERT_TRUE(parseDegrees(text, back)) << text;
    ASSERT_EQ(bits(back), bits(angle)) << text;
  }
}

// Degree text beyond a double is an angle only while the radians stay finite; text too
// small for a double is refused as parseReal refuses it.
TEST(DxfNumbers, DegreesBeyondADoubleAreReadWhileTheRadiansAreFinite) {
  double radians = 0;
  ASSERT_TRUE(parseDegrees("1e310", radians));
  EXPECT_DOUBLE_EQ(radians, 1.7453292519943295e308);
  ASSERT_TRUE(parseDegrees("-1.02e310", radians));
  EXPECT_LT(radians, -1.78e308);
  for (const char* text : {"1.04e310", "-1e999", "1e-400", "1e310x", "1e99999"}) {
    radians = 42;
    EXPECT_FALSE(parseDegrees(text, radians)) << text;
    EXPECT_EQ(radians, 42) << text;
  }
}

TEST(DxfNumbers, RoundDegreesStayShort) {
  using std::numbers::pi;
  const std::pair<double, const char*> cases[] = {
      {0.0, "0"}, {pi / 2, "90"}, {pi, "180"}, {-pi / 4, "-45"}, {2 * pi, "360"}};
  for (const auto& [radians, text] : cases) EXPECT_EQ(formatDegrees(radians), text);
  double radians = 0;
  ASSERT_TRUE(parseDegrees("90", radians));
  EXPECT_EQ(radians, pi / 2);
}

TEST(DxfNumbers, TextThatIsNotANumberIsRefused) {
  for (const char* text : {"", " ", "abc", "1.5x", "1,5", "nan", "inf", "1e999", "--1", "+"}) {
    double value = 42;
    EXPECT_FALSE(parseReal(text, value)) << text;
    EXPECT_EQ(value, 42) << text;
  }
  long integer = 0;
  EXPECT_FALSE(parseInteger("1.0", integer));
  EXPECT_FALSE(parseInteger("", integer));
  double value = 0;
  EXPECT_TRUE(parseReal("  +2.5\r", value));
  EXPECT_EQ(value, 2.5);
  EXPECT_TRUE(parseInteger("  70", integer));
  EXPECT_EQ(integer, 70);
}

}  // namespace
