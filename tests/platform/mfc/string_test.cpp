// CString formatting (Windows wide rules) and the edits the module relies on.
#include "afxwin.h"
#include <gtest/gtest.h>

namespace {
// Checks CString results against exact texts and lengths.
TEST(CStringFormat, WideTextNumbersAndLongResults) {
  CString text;
  text.Format(L"%s has %d items at %.2f", L"Array", 12, 1.5);
  EXPECT_STREQ(text, L"Array has 12 items at 1.50");
  CString longText;
  // Zero padding to width 300 gives 299 zeros and then the 7.
  longText.Format(L"%0300d", 7);
  EXPECT_EQ(longText.GetLength(), 300);
  EXPECT_EQ(longText.Right(1), CString(L"7"));
}

TEST(CStringEdits, FindMidTrimAndBuffer) {
  CString text(L"  rows=32767  ");
  text.Trim();
  EXPECT_STREQ(text, L"rows=32767");
  EXPECT_EQ(text.Find(L'='), 4);
  EXPECT_STREQ(text.Mid(5), L"32767");
  // A count beyond the 10 characters yields the whole text.
  EXPECT_STREQ(text.Left(99), L"rows=32767");
  wchar_t* buffer = text.GetBuffer(64);
  wcscpy(buffer, L"abc");
  // Without a length, ReleaseBuffer measures up to the terminator, so 10 becomes 3.
  text.ReleaseBuffer();
  EXPECT_EQ(text.GetLength(), 3);
}
}  // namespace
