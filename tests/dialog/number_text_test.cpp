// The number texts handed to host commands: 16 decimals, a point whatever the locale,
// and never cut short.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "number_text.h"

namespace {

TEST(NumberText, FormatsLikeFixedSixteenDecimals) {
  EXPECT_EQ(zvarray::distanceText(-5), L"-5.0000000000000000");
  EXPECT_EQ(zvarray::radiansText(-0.5235987755982988), L"-0.5235987755982988r");
  // Sixteen decimals show one digit more than the literal has: the nearest double continues with
  // 2.
  EXPECT_EQ(zvarray::radiansText(6.283185307179586), L"6.2831853071795862r");
  EXPECT_EQ(zvarray::pointText(1, 2), L"1.0000000000000000,2.0000000000000000");
  EXPECT_EQ(zvarray::integerText(-32768), L"-32768");
}

TEST(NumberText, LongestValuesAreWrittenWhole) {
  // Each coordinate takes 15 digits, a point and 16 decimals, so with the comma the text is 65
  // characters long.
  const std::wstring center = zvarray::pointText(1.2e14, 1.2e14);
  EXPECT_EQ(center, L"120000000000000.0000000000000000,120000000000000.0000000000000000");
  const std::wstring huge = zvarray::distanceText(-1.7976931348623157e308);
  // Sign, 309 whole digits, point and 16 decimals make 327 characters.
  EXPECT_EQ(huge.size(), 1u + 309u + 1u + 16u);
  EXPECT_EQ(huge.substr(0, 5), L"-1797");
}

TEST(NumberText, DecimalPointWhateverTheLocale) {
  const char* german = std::setlocale(LC_ALL, "German_Germany.1252");
  ASSERT_NE(german, nullptr);
  // Proves that the locale is in effect; otherwise the check of distanceText would pass without
  // testing anything.
  wchar_t local[32];
  std::swprintf(local, 32, L"%.1f", 2.5);
  EXPECT_STREQ(local, L"2,5") << "the locale should write a decimal comma";
  EXPECT_EQ(zvarray::distanceText(2.5), L"2.5000000000000000");
  // The locale belongs to the whole process, so it is set back for the tests that follow.
  std::setlocale(LC_ALL, "C");
}

}  // namespace
