// The window map: permanent and temporary objects, subclassing, and the last message.
#include "afxwin.h"
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {
// Follows window handles as they gain and lose CWnd objects by attaching, subclassing and
// creating. The small classes here count or throw in their message handlers, so a test can tell
// that a message went through the table. Raw windows come from makeStatic(), which leaves them
// without a permanent object until a test attaches one.
class CCountingWnd : public CWnd {
 public:
  int paints = 0;
  bool postNcDestroyDetached = false;
  int setTexts = 0;

 protected:
  LRESULT OnSetText(WPARAM, LPARAM) {
    ++setTexts;
    // Default() passes the message on to the original procedure; without it the window's text
    // would not change.
    return Default();
  }
  // Notes whether the handle was already cleared when this last call came. The object lives on the
  // test's stack, so it must not delete itself here.
  void PostNcDestroy() override { postNcDestroyDetached = m_hWnd == nullptr; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCountingWnd, CWnd)
  ON_MESSAGE(WM_SETTEXT, OnSetText)  // LRESULT OnSetText(WPARAM, LPARAM)
END_MESSAGE_MAP()

// A window made by CreateEx: its table sees WM_CREATE, so the object is attached before
// the window's first messages.
class CCreatedWnd : public CWnd {
 public:
  int creates = 0;
  int sizes = 0;

 protected:
  int OnCreate(LPCREATESTRUCT create) {
    ++creates;
    // The base result is passed on because -1 from WM_CREATE would stop the creation.
    return CWnd::OnCreate(create);
  }
  void OnSize(UINT type, int cx, int cy) {
    ++sizes;
    CWnd::OnSize(type, cx, cy);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCreatedWnd, CWnd)
  ON_WM_CREATE()  // int OnCreate(LPCREATESTRUCT create)
  ON_WM_SIZE()    // void OnSize(UINT type, int cx, int cy)
END_MESSAGE_MAP()

// A window whose WM_SETTEXT handler throws: the class library reports it and goes on.
class CThrowingWnd : public CWnd {
 protected:
  LRESULT OnSetText(WPARAM, LPARAM) { throw std::runtime_error("no text today"); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CThrowingWnd, CWnd)
  ON_MESSAGE(WM_SETTEXT, OnSetText)  // LRESULT OnSetText(WPARAM, LPARAM)
END_MESSAGE_MAP()

std::wstring lastProblem;
// The text is copied, so it can be compared after the reporter call has returned.
void keepProblem(const wchar_t* text) { lastProblem = text; }

HWND makeStatic() {
  return CreateWindowExW(0, L"STATIC", L"x", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

TEST(WindowMap, TemporaryObjectsUntilAttachedThenPermanentUntilDetached) {
  HWND hwnd = makeStatic();
  ASSERT_NE(hwnd, nullptr);
  EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), nullptr);
  CWnd* temporary = CWnd::FromHandle(hwnd);
  // A second look-up finds the same temporary object instead of making another.
  EXPECT_EQ(temporary, CWnd::FromHandle(hwnd));
  EXPECT_EQ(temporary->m_hWnd, hwnd);
  CWnd permanent;
  ASSERT_TRUE(permanent.Attach(hwnd));
  EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), &permanent);
  EXPECT_EQ(CWnd::FromHandle(hwnd), &permanent);
  CWnd second;
  EXPECT_FALSE(second.Attach(hwnd)) << "one window, one permanent object";
  // Detaching only breaks the tie: the window lives on and is destroyed by the system call below.
  EXPECT_EQ(permanent.Detach(), hwnd);
  EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), nullptr);
  DestroyWindow(hwnd);
  // The temporary object may be gone after this, so its pointer must not be used again.
  CWnd::DeleteTempMap();
  EXPECT_TRUE(IsWindow(hwnd) == FALSE);
}

TEST(WindowMap, SubclassedWindowRunsTheTableThenTheOriginalProcedure) {
  HWND hwnd = makeStatic();
  CCountingWnd wnd;
  ASSERT_TRUE(wnd.SubclassWindow(hwnd));
  wnd.SetWindowText(L"changed");
  EXPECT_EQ(wnd.setTexts, 1);
  CString text;
  wnd.GetWindowText(text);
  EXPECT_STREQ(text, L"changed") << "the original procedure must still run";
  EXPECT_TRUE(wnd.DestroyWindow());
  EXPECT_TRUE(wnd.postNcDestroyDetached);
  EXPECT_EQ(wnd.m_hWnd, nullptr);
  EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), nullptr);
}

TEST(WindowMap, AHandlerThatThrowsIsReportedWithItsMessageNumberInHex) {
  HWND hwnd = makeStatic();
  CThrowingWnd wnd;
  ASSERT_TRUE(wnd.SubclassWindow(hwnd));
  AfxSetProblemReporter(keepProblem);
  wnd.SetWindowText(L"changed");
  AfxSetProblemReporter(nullptr);
  // WM_SETTEXT is 12, written as four hex digits: 0x000C.
  EXPECT_EQ(lastProblem, L"Class library: a handler of message 0x000C threw: no text today");
  EXPECT_TRUE(wnd.DestroyWindow());
}

TEST(WindowMap, CreatedWindowIsAttachedFromItsFirstMessage) {
  CCreatedWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, L"created", WS_POPUP, CRect(0, 0, 50, 40), nullptr, 0));
  EXPECT_EQ(wnd.creates, 1);
  EXPECT_EQ(CWnd::FromHandlePermanent(wnd.m_hWnd), &wnd);
  wnd.MoveWindow(0, 0, 80, 60);
  // Creation may already have sent a WM_SIZE, so the count is a lower bound.
  EXPECT_GE(wnd.sizes, 1);
  CRect client;
  wnd.GetClientRect(&client);
  // A plain popup has no border or caption, so its client width equals the full 80.
  EXPECT_EQ(client.Width(), 80);
  // Kept aside because destroying the window clears m_hWnd.
  HWND hwnd = wnd.m_hWnd;
  wnd.DestroyWindow();
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_EQ(wnd.m_hWnd, nullptr);
}

TEST(WindowMap, RunTimeClassNamesAndDerivation) {
  CButton button;
  EXPECT_STREQ(button.GetRuntimeClass()->m_lpszClassName, "CButton");
  EXPECT_TRUE(button.IsKindOf(RUNTIME_CLASS(CWnd)));
  EXPECT_TRUE(button.IsKindOf(RUNTIME_CLASS(CObject)));
  // CDialog also derives from CWnd, but it is not a base of CButton.
  EXPECT_FALSE(button.IsKindOf(RUNTIME_CLASS(CDialog)));
}
}  // namespace
