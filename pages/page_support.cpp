// What both pages of the Array dialog do alike.
#include "page_support.h"

#include "array_frame.h"
#include "resource_library.h"
#include "value_text.h"

namespace zvarray {

namespace {

bool isGroupBox(HWND window) {
  wchar_t className[16] = L"";
  ::GetClassNameW(window, className, 16);
  return ::lstrcmpiW(className, L"Button") == 0 &&
         (::GetWindowLongW(window, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

bool isPassedOver(HWND child, UINT skipFlags) {
  return ((skipFlags & CWP_SKIPINVISIBLE) && !::IsWindowVisible(child)) ||
         ((skipFlags & CWP_SKIPDISABLED) && !::IsWindowEnabled(child));
}

// The control under a point of the page. A group box comes before the controls it frames
// in the z-order, but it only frames them: the control the user points at is the one meant.
HWND controlAt(HWND page, POINT client, UINT skipFlags) {
  HWND found = ::ChildWindowFromPointEx(page, client, skipFlags);
  if (!found || !isGroupBox(found)) return found;
  POINT screen = client;
  ::ClientToScreen(page, &screen);
  for (HWND child = ::GetWindow(page, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    if (isGroupBox(child) || isPassedOver(child, skipFlags)) continue;
    RECT area;
    if (::GetWindowRect(child, &area) && ::PtInRect(&area, screen)) return child;
  }
  return found;
}

}  // namespace

BOOL showPageHelp(CKwUiBaseDialog& page, HELPINFO* info, UINT skipFlags) {
  if (!info || info->iContextType != HELPINFO_WINDOW || !page.m_hWnd) return FALSE;
  if (info->dwContextId == 0) {
    POINT point = info->MousePos;
    ::ScreenToClient(page.m_hWnd, &point);
    HWND child = controlAt(page.m_hWnd, point, skipFlags);
    info->dwContextId = child ? ::GetWindowContextHelpId(child) : 0;
  }
  // The base dialog's handler: the page's own override hands the request back here.
  page.CKwUiBaseDialog::OnHelpInfo(info);
  return TRUE;
}

void reportRefusedValue(CWnd& page, CArrayFrame& frame, const CString& warning, HWND edit,
                        RefocusMode mode) {
  const ScopedFlag checksHeld(frame.validateOnKillFocus, 0);
  page.MessageBox(warning, nullptr, MB_ICONWARNING | MB_OK);
  if (!edit) return;
  if (mode == RefocusMode::SelectText)
    page.SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(edit), 1);
  else
    ::SetFocus(edit);
}

bool killFocusChecks(const CArrayFrame& frame, int edited) {
  return frame.validateOnKillFocus && edited;
}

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
