// A modal run ends however the dialog goes: EndDialog during initialisation, or its
// window destroyed by a handler.
#include "afxwin.h"
#include "test_resources.h"
#include <gtest/gtest.h>

namespace {
// WM_APP starts the range that Windows leaves to applications, so this number clashes with no
// system message.
const UINT kDestroyNow = WM_APP + 7;

class CEndsEarly : public CDialog {
 public:
  enum class Way { EndInInit, DestroyFromHandler };
  explicit CEndsEarly(Way way) : CDialog(IDD_ROUTING), m_way(way) {}
  bool wasShown = false;

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    if (m_way == Way::EndInInit)
      EndDialog(IDRETRY);
    else
      PostMessage(kDestroyNow);
    return TRUE;
  }
  LRESULT OnDestroyNow(WPARAM, LPARAM) {
    // Read first, because there is no window left to ask after DestroyWindow.
    wasShown = IsWindowVisible() != FALSE;
    DestroyWindow();
    return 0;
  }
  DECLARE_MESSAGE_MAP()

 private:
  Way m_way;
};

BEGIN_MESSAGE_MAP(CEndsEarly, CDialog)
  ON_MESSAGE(kDestroyNow, OnDestroyNow)  // LRESULT OnDestroyNow(WPARAM, LPARAM)
END_MESSAGE_MAP()

TEST(ModalRun, EndDialogDuringInitialisationReturnsItsResult) {
  CEndsEarly dialog(CEndsEarly::Way::EndInInit);
  // IDRETRY differs from the results of OK, Cancel and a destroyed window, so it can only come
  // from the EndDialog call.
  EXPECT_EQ(dialog.DoModal(), IDRETRY);
  EXPECT_EQ(dialog.m_hWnd, nullptr);
}

TEST(ModalRun, WindowDestroyedByAHandlerEndsTheRun) {
  CEndsEarly dialog(CEndsEarly::Way::DestroyFromHandler);
  // No EndDialog call supplied a result, so the run reports -1.
  EXPECT_EQ(dialog.DoModal(), -1);
  EXPECT_TRUE(dialog.wasShown);
  EXPECT_EQ(dialog.m_hWnd, nullptr);
}
}  // namespace
