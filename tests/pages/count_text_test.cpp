// Which texts the rows and columns edits accept.
#include <gtest/gtest.h>

#include "count_text.h"

namespace {

TEST(CountText, RefusesEverythingButDigitsOfAWholeNumberInRange) {
  const wchar_t* const refused[] = {
      L"",           L"0",   L"000",   L"+3",    L"-3",    L" 3",
      L"3 ",         L"3.0", L"1,000", L"32768", L"99999", L"abc",
      L"4294967297",  // wraps to 1 in a 32-bit conversion
      L"65537",       // wraps to 1 in a 16-bit one
  };
  for (const wchar_t* text : refused)
    EXPECT_FALSE(zvarray::isCountText(text)) << testing::PrintToString(std::wstring(text));
}

TEST(CountText, AcceptsWholeNumbersFromOneTo32767LeadingZerosIncluded) {
  for (const wchar_t* text : {L"1", L"7", L"007", L"32767", L"0000000032767"})
    EXPECT_TRUE(zvarray::isCountText(text)) << testing::PrintToString(std::wstring(text));
}

}  // namespace
