// A dialog's controls by id: found again after controls come, go, change id or parent, as
// the system's own look-up finds them.
#include "afxwin.h"
#include <gtest/gtest.h>

namespace {

class DialogItems : public testing::Test {
 protected:
  void SetUp() override { dialog = makeWindow(nullptr, 0); }
  // Destroying a window destroys its children too, so the controls need no clean-up of their own.
  void TearDown() override {
    if (other) ::DestroyWindow(other);
    ::DestroyWindow(dialog);
  }

  static HWND makeWindow(HWND parent, int id) {
    // CreateWindowExW reads its menu argument as the control id for a child window, but as a menu
    // handle for a popup. Without a parent the id is therefore dropped and null is passed.
    const DWORD style = parent ? WS_CHILD : WS_POPUP;
    return ::CreateWindowExW(0, L"STATIC", L"", style, 0, 0, 10, 10, parent,
                             parent ? (HMENU)(INT_PTR)id : nullptr, nullptr, nullptr);
  }
  HWND control(int id) { return makeWindow(dialog, id); }
  // Asks through the CWnd wrapper, the look-up under test, and turns a missing control into null.
  HWND found(int id) const {
    CWnd* item = CWnd::FromHandle(dialog)->GetDlgItem(id);
    return item ? item->m_hWnd : nullptr;
  }

  HWND dialog = nullptr;
  HWND other = nullptr;
};

TEST_F(DialogItems, AControlMadeAgainIsTheOneFound) {
  HWND first = control(5);
  // Looking the control up before it is destroyed matters: an answer remembered from here would be
  // stale below.
  ASSERT_EQ(found(5), first);
  ::DestroyWindow(first);
  EXPECT_EQ(found(5), nullptr);
  HWND second = control(5);
  EXPECT_EQ(found(5), second);
}

TEST_F(DialogItems, AControlAnswersOnlyToTheIdItHasNow) {
  HWND edit = control(7);
  // Found once under the old id, so that the change has an earlier answer to overturn.
  ASSERT_EQ(found(7), edit);
  ::SetWindowLongPtrW(edit, GWLP_ID, 8);
  EXPECT_EQ(found(7), nullptr);
  EXPECT_EQ(found(8), edit);
}

TEST_F(DialogItems, AControlMovedToAnotherWindowIsNoLongerTheDialogs) {
  other = makeWindow(nullptr, 0);
  HWND moved = control(9);
  ASSERT_EQ(found(9), moved);
  ::SetParent(moved, other);
  EXPECT_EQ(found(9), nullptr);
  // The control keeps its id 9 and now answers to it in its new parent.
  EXPECT_EQ(CWnd::FromHandle(other)->GetDlgItem(9)->m_hWnd, moved);
}

// Labels share -1: the first in the z-order is the one, whatever was asked before.
TEST_F(DialogItems, SharedLabelIdFollowsTheZOrder) {
  HWND first = control(-1);
  HWND second = control(-1);
  // The system's GetDlgItem gives the expected answer, before and after the found label is sent to
  // the bottom.
  ASSERT_EQ(found(-1), ::GetDlgItem(dialog, -1));
  ::SetWindowPos(::GetDlgItem(dialog, -1), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(found(-1), ::GetDlgItem(dialog, -1));
  // Two null answers would also compare equal, so the result must be one of the two labels.
  EXPECT_TRUE(found(-1) == first || found(-1) == second);
}

TEST_F(DialogItems, TwoDialogsKeepTheirOwnControlsOfOneId) {
  other = makeWindow(nullptr, 0);
  HWND mine = control(11);
  HWND theirs = makeWindow(other, 11);
  EXPECT_EQ(found(11), mine);
  EXPECT_EQ(CWnd::FromHandle(other)->GetDlgItem(11)->m_hWnd, theirs);
  // Asked again after the other dialog's look-up of the same id, which must not replace this
  // dialog's answer.
  EXPECT_EQ(found(11), mine);
}

TEST_F(DialogItems, TextAndMessagesReachTheControlOrNothing) {
  HWND label = control(12);
  CWnd* wnd = CWnd::FromHandle(dialog);
  wnd->SetDlgItemText(12, L"twelve");
  CString text;
  // The count is that of the characters in "twelve", without the terminating null.
  EXPECT_EQ(wnd->GetDlgItemText(12, text), 6);
  EXPECT_EQ(text, L"twelve");
  EXPECT_EQ(wnd->SendDlgItemMessage(12, WM_GETTEXTLENGTH), 6);
  ::DestroyWindow(label);
  // With the control gone, setting its text has no target, and the two queries below give 0.
  wnd->SetDlgItemText(12, L"gone");
  EXPECT_EQ(wnd->GetDlgItemText(12, text), 0);
  EXPECT_EQ(wnd->SendDlgItemMessage(12, WM_GETTEXTLENGTH), 0);
}

}  // namespace
