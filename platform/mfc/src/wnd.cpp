// CWnd: attaching and subclassing windows, and the thin window calls.
#include "afx_app.h"
#include "afx_dc.h"
#include "afx_problem.h"
#include "afx_wnd.h"
#include "dialog_item_lookup.h"
#include "window_map.h"

// Ties a CWnd object to a window handle and forwards most calls straight to the Win32 function of
// the same name. Attach enters the object in CWndMap and Detach takes it out; SubclassWindow also
// puts AfxWndProc in front of the window's own procedure, and UnsubclassWindow undoes both. Calls
// that yield another window return it through FromHandle, as its attached object or else as a
// temporary wrapper. An attached object destroys its window when it is deleted, unless it was
// detached before.
IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

CWnd::~CWnd() {
  // A temporary wrapper does not own its window, so it leaves it alive.
  if (!m_hWnd || m_bTemporary) return;
  if (::IsWindow(m_hWnd)) ::DestroyWindow(m_hWnd);
  // Asked again because messages sent during destruction may already have detached the object.
  // Otherwise the map would keep a pointer to a deleted object.
  if (m_hWnd) Detach();
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd) { return hwnd ? CWndMap::permanent(hwnd) : nullptr; }

// An attached object wins over a wrapper. A wrapper is good for immediate use only: DeleteTempMap
// deletes it once its window is gone.
CWnd* CWnd::FromHandle(HWND hwnd) {
  if (!hwnd) return nullptr;
  if (CWnd* wnd = CWndMap::permanent(hwnd)) return wnd;
  return CWndMap::temporary(hwnd);
}

void CWnd::DeleteTempMap() { CWndMap::dropDeadTemporaries(); }

BOOL CWnd::Attach(HWND hwnd) {
  if (!hwnd || m_hWnd) {
    AfxReportProblem(L"Class library: Attach needs a window and an object without one.");
    return FALSE;
  }
  // The map comes first, so a refused window leaves this object without a handle.
  if (!CWndMap::add(hwnd, this)) return FALSE;
  m_hWnd = hwnd;
  return TRUE;
}

HWND CWnd::Detach() {
  HWND hwnd = m_hWnd;
  // A wrapper has no permanent entry of its own, and the one under this handle may belong to an
  // object attached later.
  if (hwnd && !m_bTemporary) CWndMap::remove(hwnd);
  m_hWnd = nullptr;
  return hwnd;
}

void CWnd::PreSubclassWindow() {}

BOOL CWnd::SubclassWindow(HWND hwnd) {
  // Attached before the procedure is exchanged, so the map already knows the object when the first
  // message reaches AfxWndProc. PreSubclassWindow therefore has a valid m_hWnd while the old
  // procedure still runs.
  if (!Attach(hwnd)) return FALSE;
  PreSubclassWindow();
  auto previous = (WNDPROC)::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, (LONG_PTR)&CWnd::AfxWndProc);
  if (!AFX_CHECK(previous)) {
    // Undoes the Attach, so a failed call leaves the object free for another window.
    Detach();
    return FALSE;
  }
  // A window that already runs AfxWndProc has no other procedure to remember; storing it would
  // make AfxWndProc its own predecessor.
  if (previous != &CWnd::AfxWndProc) m_pfnSuper = previous;
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  // A null parent ends in the same report as a missing control.
  HWND control = parent ? findDialogItem(parent->m_hWnd, (int)id) : nullptr;
  if (!control) {
    CString text;
    text.Format(L"Class library: the dialog has no control %u to subclass.", id);
    AfxReportProblem(text);
    return FALSE;
  }
  return SubclassWindow(control);
}

HWND CWnd::UnsubclassWindow() {
  // Must come before Detach, which clears m_hWnd. Without a remembered procedure the window keeps
  // the one it has.
  if (m_pfnSuper) ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, (LONG_PTR)m_pfnSuper);
  m_pfnSuper = nullptr;
  return Detach();
}

BOOL CWnd::DestroyWindow() {
  if (!m_hWnd) return FALSE;
  return ::DestroyWindow(m_hWnd);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::SendMessageW(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::PostMessageW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) const {
  HWND control = findDialogItem(m_hWnd, id);
  // A missing control gives 0, which the caller cannot tell from a control's own answer of 0.
  return control ? ::SendMessageW(control, message, wParam, lParam) : 0;
}

void CWnd::SetWindowText(const wchar_t* text) { ::SetWindowTextW(m_hWnd, text); }
int CWnd::GetWindowText(wchar_t* buffer, int size) const {
  return ::GetWindowTextW(m_hWnd, buffer, size);
}

void CWnd::GetWindowText(CString& text) const {
  // The reported length may be larger than the real text, so ReleaseBuffer afterwards cuts at the
  // terminator.
  int length = ::GetWindowTextLengthW(m_hWnd);
  ::GetWindowTextW(m_hWnd, text.GetBuffer(length + 1), length + 1);
  text.ReleaseBuffer();
}

int CWnd::GetWindowTextLength() const { return ::GetWindowTextLengthW(m_hWnd); }
BOOL CWnd::EnableWindow(BOOL enable) { return ::EnableWindow(m_hWnd, enable); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
BOOL CWnd::ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
DWORD CWnd::GetStyle() const { return (DWORD)::GetWindowLongW(m_hWnd, GWL_STYLE); }
DWORD CWnd::GetExStyle() const { return (DWORD)::GetWindowLongW(m_hWnd, GWL_EXSTYLE); }

static BOOL modifyLong(HWND hwnd, int index, DWORD remove, DWORD add, UINT flags) {
  DWORD style = (DWORD)::GetWindowLongW(hwnd, index);
  // Removal goes first, so a bit in both masks ends up set: style 5 with remove 1 and add 2 gives
  // 6.
  DWORD changed = (style & ~remove) | add;
  // FALSE means that nothing had to change, and then flags are not applied either.
  if (style == changed) return FALSE;
  ::SetWindowLongW(hwnd, index, (LONG)changed);
  // Passes on requests such as SWP_FRAMECHANGED, which a window needs before a changed frame style
  // shows; size, position and order stay.
  if (flags)
    ::SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                   SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
  return TRUE;
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags) {
  return modifyLong(m_hWnd, GWL_STYLE, remove, add, flags);
}
BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT flags) {
  return modifyLong(m_hWnd, GWL_EXSTYLE, remove, add, flags);
}
void CWnd::SetFont(CFont* font, BOOL redraw) {
  // A null font selects the system font. The window does not own the font, so it must live as long
  // as the window uses it.
  SendMessage(WM_SETFONT, (WPARAM)(font ? font->m_hObject : nullptr), redraw);
}
CFont* CWnd::GetFont() const { return CFont::FromHandle((HFONT)SendMessage(WM_GETFONT)); }

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
  ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}
void CWnd::MoveWindow(LPCRECT r, BOOL repaint) {
  // From edges to extent: left 10 and right 110 give width 100.
  MoveWindow(r->left, r->top, r->right - r->left, r->bottom - r->top, repaint);
}

BOOL CWnd::SetWindowPos(const CWnd* after, int x, int y, int cx, int cy, UINT flags) {
  // A null after is HWND_TOP, so the window goes to the top unless flags hold SWP_NOZORDER.
  return ::SetWindowPos(m_hWnd, after ? after->m_hWnd : nullptr, x, y, cx, cy, flags);
}

void CWnd::GetWindowRect(LPRECT rect) const { ::GetWindowRect(m_hWnd, rect); }
void CWnd::GetClientRect(LPRECT rect) const { ::GetClientRect(m_hWnd, rect); }
void CWnd::ScreenToClient(LPPOINT point) const { ::ScreenToClient(m_hWnd, point); }
// A RECT is laid out as two points, so both corners are converted in one call.
void CWnd::ScreenToClient(LPRECT rect) const {
  ::MapWindowPoints(nullptr, m_hWnd, (LPPOINT)rect, 2);
}
void CWnd::ClientToScreen(LPPOINT point) const { ::ClientToScreen(m_hWnd, point); }
void CWnd::ClientToScreen(LPRECT rect) const {
  ::MapWindowPoints(m_hWnd, nullptr, (LPPOINT)rect, 2);
}
void CWnd::MapWindowPoints(CWnd* to, LPPOINT points, UINT count) const {
  ::MapWindowPoints(m_hWnd, to ? to->m_hWnd : nullptr, points, count);
}

void CWnd::CenterWindow(CWnd* alternateOwner) {
  bool child = (GetStyle() & WS_CHILD) != 0;
  // Without an alternate, a child is centred on its parent and any other window on its owner.
  HWND center = alternateOwner ? alternateOwner->m_hWnd
                               : (child ? ::GetParent(m_hWnd) : ::GetWindow(m_hWnd, GW_OWNER));
  CRect area;
  // A hidden or minimised owner gives no useful place, so a top-level window then uses the work
  // area of its nearest monitor.
  if (center && (child || (::IsWindowVisible(center) && !::IsIconic(center)))) {
    ::GetWindowRect(center, &area);
  } else {
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    ::GetMonitorInfoW(::MonitorFromWindow(m_hWnd, MONITOR_DEFAULTTONEAREST), &info);
    area = info.rcWork;
  }
  CRect own;
  GetWindowRect(&own);
  // Half the spare room on each side: an area from 100, 800 wide, puts a window 300 wide at 100 +
  // 250 = 350. A window larger than the area sticks out on both sides.
  POINT at = {area.left + (area.Width() - own.Width()) / 2,
              area.top + (area.Height() - own.Height()) / 2};
  // The sums are in screen coordinates, but a child is placed in its parent's client coordinates,
  // even when centred on an alternate.
  if (child) ::ScreenToClient(::GetParent(m_hWnd), &at);
  ::SetWindowPos(m_hWnd, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CWnd* CWnd::ChildWindowFromPoint(POINT point, UINT flags) const {
  // Gives this window itself when the point lies inside it but on no child, and null when it lies
  // outside.
  return FromHandle(::ChildWindowFromPointEx(m_hWnd, point, flags));
}

// Returns the window that had the focus before, or null.
CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }
CWnd* CWnd::GetActiveWindow() { return FromHandle(::GetActiveWindow()); }
CWnd* CWnd::SetActiveWindow() { return FromHandle(::SetActiveWindow(m_hWnd)); }
BOOL CWnd::SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }
CWnd* CWnd::GetForegroundWindow() { return FromHandle(::GetForegroundWindow()); }
CWnd* CWnd::SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
// A hidden window, or one inside a hidden window, has nothing to repaint: it is painted whole
// when it shows. Wine would still ask the server, so the request is not made.
void CWnd::Invalidate(BOOL erase) {
  if (::IsWindowVisible(m_hWnd)) ::InvalidateRect(m_hWnd, nullptr, erase);
}
void CWnd::InvalidateRect(LPCRECT rect, BOOL erase) {
  if (::IsWindowVisible(m_hWnd)) ::InvalidateRect(m_hWnd, rect, erase);
}
void CWnd::ValidateRect(LPCRECT rect) { ::ValidateRect(m_hWnd, rect); }
void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }

BOOL CWnd::RedrawWindow(LPCRECT update, CRgn* region, UINT flags) {
  // Reports success although nothing is done, and every flag is skipped with it.
  if (!::IsWindowVisible(m_hWnd)) return TRUE;
  return ::RedrawWindow(m_hWnd, update, region ? (HRGN)region->m_hObject : nullptr, flags);
}

CDC* CWnd::GetDC() { return CDC::FromHandle(::GetDC(m_hWnd)); }
// Each GetDC needs its ReleaseDC on the same window; a null dc is ignored.
int CWnd::ReleaseDC(CDC* dc) { return dc ? ::ReleaseDC(m_hWnd, dc->m_hDC) : 0; }
// For a popup window the system answers with the owner, not a parent.
CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
CWnd* CWnd::GetOwner() const { return FromHandle(::GetWindow(m_hWnd, GW_OWNER)); }
// Follows parents only, so an owned dialog is its own top-level parent.
CWnd* CWnd::GetTopLevelParent() const { return FromHandle(::GetAncestor(m_hWnd, GA_ROOT)); }
CWnd* CWnd::GetWindow(UINT command) const { return FromHandle(::GetWindow(m_hWnd, command)); }
// True for children at any depth, not just direct ones.
BOOL CWnd::IsChild(const CWnd* other) const { return other && ::IsChild(m_hWnd, other->m_hWnd); }
CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(findDialogItem(m_hWnd, id)); }
int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
// Returns the previous id.
int CWnd::SetDlgCtrlID(int id) { return (int)::SetWindowLongPtrW(m_hWnd, GWLP_ID, id); }

CWnd* CWnd::GetNextDlgTabItem(CWnd* from, BOOL previous) const {
  return FromHandle(::GetNextDlgTabItem(m_hWnd, from ? from->m_hWnd : nullptr, previous));
}

CWnd* CWnd::GetNextDlgGroupItem(CWnd* from, BOOL previous) const {
  return FromHandle(::GetNextDlgGroupItem(m_hWnd, from ? from->m_hWnd : nullptr, previous));
}

void CWnd::SetDlgItemText(int id, const wchar_t* text) {
  if (HWND control = findDialogItem(m_hWnd, id))
    ::SendMessageW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

int CWnd::GetDlgItemText(int id, CString& text) const {
  // Emptied first, so a missing control yields an empty text and 0.
  text.Empty();
  if (HWND control = findDialogItem(m_hWnd, id)) FromHandle(control)->GetWindowText(text);
  return text.GetLength();
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned) {
  ::SetDlgItemInt(m_hWnd, id, value, isSigned);
}
UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const {
  // A result of 0 may be a failure or a real zero; only translated tells them apart.
  return ::GetDlgItemInt(m_hWnd, id, translated, isSigned);
}
void CWnd::CheckDlgButton(int id, UINT check) { ::CheckDlgButton(m_hWnd, id, check); }
UINT CWnd::IsDlgButtonChecked(int id) const { return ::IsDlgButtonChecked(m_hWnd, id); }
void CWnd::CheckRadioButton(int first, int last, int checked) {
  ::CheckRadioButton(m_hWnd, first, last, checked);
}

int CWnd::GetCheckedRadioButton(int first, int last) const {
  // The lowest checked id wins, and 0 means none is checked.
  for (int id = first; id <= last; ++id)
    if (::IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED) return id;
  return 0;
}

DWORD CWnd::GetWindowContextHelpId() const { return ::GetWindowContextHelpId(m_hWnd); }
BOOL CWnd::SetWindowContextHelpId(DWORD id) { return ::SetWindowContextHelpId(m_hWnd, id); }
UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc) {
  // Without a proc the ticks arrive as WM_TIMER messages; an id already in use on this window
  // restarts that timer.
  return ::SetTimer(m_hWnd, id, elapse, proc);
}
BOOL CWnd::KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id); }

int CWnd::MessageBox(const wchar_t* text, const wchar_t* caption, UINT type) {
  return ::MessageBoxW(m_hWnd, text, caption ? caption : AfxGetAppName(), type);
}
