// Invalidating and redrawing through CWnd: a shown window repaints, a hidden one is left
// alone and still paints whole when it shows.
#include "afxwin.h"
#include <gtest/gtest.h>

namespace {

// Counts WM_PAINT messages on a parent and its child to show when an invalidated window really
// paints. The fixture creates the parent hidden, so a test decides when both appear, and
// paintAll() flushes pending painting between steps.
class CPaintCountingWnd : public CWnd {
 public:
  int paints = 0;

 protected:
  void OnPaint() {
    // BeginPaint clears the update region; without it WM_PAINT would keep coming and
    // childHasUpdate() would stay true.
    PAINTSTRUCT paint;
    ::BeginPaint(m_hWnd, &paint);
    ::EndPaint(m_hWnd, &paint);
    ++paints;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPaintCountingWnd, CWnd)
  ON_WM_PAINT()  // void OnPaint()
END_MESSAGE_MAP()

class WndRepaint : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(
        parent.CreateEx(0, nullptr, L"repaint", WS_POPUP, CRect(20, 20, 220, 170), nullptr, 0));
    ASSERT_TRUE(
        child.CreateEx(0, nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 60), &parent, 1));
  }
  // Destroying the parent destroys its child window too.
  void TearDown() override { parent.DestroyWindow(); }

  bool childHasUpdate() const { return ::GetUpdateRect(child.m_hWnd, nullptr, FALSE) != 0; }
  void paintAll() {
    ::UpdateWindow(parent.m_hWnd);
    ::UpdateWindow(child.m_hWnd);
  }

  CPaintCountingWnd parent;
  CPaintCountingWnd child;
};

TEST_F(WndRepaint, AShownWindowIsInvalidatedAndRedrawnAtOnce) {
  parent.ShowWindow(SW_SHOWNA);
  // Flushes the painting caused by the showing, so a later update region comes from the test's own
  // call.
  paintAll();
  ASSERT_FALSE(childHasUpdate());
  child.Invalidate();
  EXPECT_TRUE(childHasUpdate());
  paintAll();
  CRect part(0, 0, 5, 5);
  child.InvalidateRect(&part);
  EXPECT_TRUE(childHasUpdate());
  paintAll();
  const int before = child.paints;
  EXPECT_TRUE(child.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW));
  EXPECT_EQ(child.paints, before + 1) << "RDW_UPDATENOW paints before it returns";
}

TEST_F(WndRepaint, AWindowInsideAHiddenOneWaitsForItsShowing) {
  child.Invalidate();
  CRect part(0, 0, 5, 5);
  child.InvalidateRect(&part);
  // The child has WS_VISIBLE, but its hidden parent keeps it off the screen, so even RDW_UPDATENOW
  // paints nothing.
  EXPECT_TRUE(child.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW));
  EXPECT_EQ(child.paints, 0);
  parent.ShowWindow(SW_SHOWNA);
  paintAll();
  EXPECT_GE(child.paints, 1) << "shown, it paints whole";
  EXPECT_FALSE(childHasUpdate());
}

}  // namespace
