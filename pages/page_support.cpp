// What both pages of the Array dialog do alike.
#include "page_support.h"

#include "array_frame.h"
#include "resource_library.h"
#include "value_text.h"

namespace zvarray {

BOOL showPageHelp(CKwUiBaseDialog& page, HELPINFO* info, UINT skipFlags) {
  if (!info || info->iContextType != HELPINFO_WINDOW || !page.m_hWnd) return FALSE;
  if (info->dwContextId == 0) {
    POINT point = info->MousePos;
    ::ScreenToClient(page.m_hWnd, &point);
    HWND child = ::ChildWindowFromPointEx(page.m_hWnd, point, skipFlags);
    info->dwContextId = child ? ::GetWindowContextHelpId(child) : 0;
  }
  // The base dialog's handler: the page's own override hands the request back here.
  page.CKwUiBaseDialog::OnHelpInfo(info);
  return TRUE;
}

void reportRefusedValue(CWnd& page, CArrayFrame& frame, const CString& warning, HWND edit, RefocusMode mode) {
  const ScopedFlag checksHeld(frame.validateOnKillFocus, 0);
  page.MessageBox(warning, nullptr, MB_ICONWARNING | MB_OK);
  if (!edit) return;
  if (mode == RefocusMode::SelectText)
    page.SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(edit), 1);
  else
    ::SetFocus(edit);
}

bool killFocusChecks(const CArrayFrame& frame, int edited) { return frame.validateOnKillFocus && edited; }

bool noteTyping(int& edited) {
  if (settingControlText) return false;
  edited = 1;
  return true;
}

CString loadPrompt(UINT id) {
  ModuleResourceScope scope;
  CString prompt;
  prompt.LoadString(id);
  return prompt;
}

void endPick(CArrayFrame& frame) {
  ModuleResourceScope scope;
  frame.CompleteEditorCommand(TRUE);
}

}  // namespace zvarray
