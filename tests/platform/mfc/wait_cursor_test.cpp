// The application's wait cursor is counted and put back by the last end.
#include "afxwin.h"
#include <gtest/gtest.h>

namespace {
// Follows the wait cursor's count and the visible cursor through nested begins and ends, then the
// application's name through a change and a reset.
TEST(WaitCursor, CountedBeginAndEndRestoreTheCursorAtTheLastEnd) {
  HCURSOR arrow = LoadCursorW(nullptr, (LPCWSTR)IDC_ARROW);
  HCURSOR wait = LoadCursorW(nullptr, (LPCWSTR)IDC_WAIT);
  // Sets a known cursor for the last end to restore.
  SetCursor(arrow);
  CWinApp* app = AfxGetApp();
  app->BeginWaitCursor();
  {
    // The count goes from 1 to 2 here and back to 1 when the scope closes.
    CWaitCursor scoped;
    EXPECT_EQ(app->GetWaitCursorCount(), 2);
    EXPECT_EQ(GetCursor(), wait);
  }
  EXPECT_EQ(app->GetWaitCursorCount(), 1);
  EXPECT_EQ(GetCursor(), wait) << "one begin is still open";
  app->EndWaitCursor();
  EXPECT_EQ(app->GetWaitCursorCount(), 0);
  EXPECT_EQ(GetCursor(), arrow);
  app->EndWaitCursor();
  EXPECT_EQ(app->GetWaitCursorCount(), 0) << "an extra end must not go negative";
}

TEST(AppCaption, DefaultsToZvCadAndFollowsTheApplication) {
  EXPECT_STREQ(AfxGetAppName(), L"ZvCAD");
  AfxGetApp()->SetAppName(L"Test host");
  EXPECT_STREQ(AfxGetAppName(), L"Test host");
  // A null name brings back the default.
  AfxGetApp()->SetAppName(nullptr);
  EXPECT_STREQ(AfxGetAppName(), L"ZvCAD");
}
}  // namespace
