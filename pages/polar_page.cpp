// The polar page of the Array dialog.
#include "polar_page.h"

#include "resource_ids.h"

namespace zvarray {

IMPLEMENT_DYNAMIC(CPolarArray, CZvUiDialog)

BEGIN_MESSAGE_MAP(CPolarArray, CZvUiDialog)
  ON_WM_HELPINFO()  // BOOL OnHelpInfo(HELPINFO* info)
END_MESSAGE_MAP()

CPolarArray::CPolarArray() : CZvUiDialog(IDD_POLAR_PAGE, nullptr, nullptr), expanded(0), validationFailed(0) {}

BOOL CPolarArray::OnInitDialog() {
  SetContextHelpPrefix(L"ARRY");
  CZvUiDialog::OnInitDialog();
  expanded = 0;
  return TRUE;
}

BOOL CPolarArray::ValidatePage() { return TRUE; }

void CPolarArray::RefreshFromSelection() {}

BOOL CPolarArray::OnHelpInfo(HELPINFO* info) { return OnPageHelp(info); }

BOOL CPolarArray::OnPageHelp(HELPINFO* info) {
  if (!info || info->iContextType != HELPINFO_WINDOW || !m_hWnd) return FALSE;
  if (info->dwContextId == 0) {
    POINT point = info->MousePos;
    ScreenToClient(&point);
    const CWnd* child = ChildWindowFromPoint(point, CWP_SKIPINVISIBLE);
    info->dwContextId = child ? child->GetWindowContextHelpId() : 0;
  }
  CKwUiBaseDialog::OnHelpInfo(info);
  return TRUE;
}

}  // namespace zvarray
