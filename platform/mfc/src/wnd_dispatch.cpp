// Message routing of CWnd: the shared window procedure, table dispatch by handler
// signature, reflection of WM_DRAWITEM, the default handlers and pre-translation.
#include "afx_app.h"
#include "afx_dc.h"
#include "afx_problem.h"
#include "afx_wnd.h"
#include "window_map.h"
#include <exception>
#include <string>

namespace {
// Takes window messages to a handler or to the default procedure. AfxWndProc finds the CWnd,
// records the message in currentMessage and calls WindowProc; OnWndMsg looks for a table entry,
// DispatchEntry unpacks the parameters by signature, and DefWindowProc gets what stays unhandled.
// Base handlers such as OnPaint call Default(), which passes on the recorded message, so they
// depend on being called while that message is handled.
thread_local MSG currentMessage = {};

// Keeps the message being handled for Default(), also across nested handling.
class CurrentMessageScope {
 public:
  CurrentMessageScope(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
      : m_saved(currentMessage) {
    currentMessage.hwnd = hwnd;
    currentMessage.message = message;
    currentMessage.wParam = wParam;
    currentMessage.lParam = lParam;
  }
  // If a WM_LBUTTONDOWN handler calls SetFocus, the nested WM_SETFOCUS overwrites the record;
  // restoring it here lets a later Default() pass on WM_LBUTTONDOWN again.
  ~CurrentMessageScope() { currentMessage = m_saved; }

 private:
  MSG m_saved;
};

void reportHandlerException(UINT message, const char* what) {
  wchar_t number[16];
  swprintf(number, 16, L"0x%04X", message);
  std::wstring text = std::wstring(L"Class library: a handler of message ") + number + L" threw";
  if (what) {
    text += L": ";
    // The cast through unsigned char stops sign extension: byte 0xE9 becomes 0x00E9, not 0xFFE9.
    for (; *what; ++what) text += (wchar_t)(unsigned char)*what;
  }
  AfxReportProblem(text.c_str());
}
}  // namespace

// CWnd's own map is empty, so a handler below is reached by dispatch only when a derived class
// lists it in its map.
BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

LRESULT CALLBACK CWnd::AfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* wnd = CWndMap::permanent(hwnd);
  if (!wnd) return ::DefWindowProcW(hwnd, message, wParam, lParam);
  CurrentMessageScope scope(hwnd, message, wParam, lParam);
  LRESULT result = 0;
  // An exception must not unwind through the system's frames: report it here.
  try {
    result = wnd->WindowProc(message, wParam, lParam);
  } catch (const std::exception& e) {
    reportHandlerException(message, e.what());
  } catch (...) {
    reportHandlerException(message, nullptr);
  }
  // This comes after the handlers, which still need the attached window, and also runs when one of
  // them threw. PostNcDestroy may be overridden to delete the object, so wnd must not be used
  // afterwards.
  if (message == WM_NCDESTROY) wnd->FinishNcDestroy();
  return result;
}

void CWnd::FinishNcDestroy() {
  // The old procedure goes back only if ours is still the current one; otherwise someone
  // subclassed the window later, and writing here would cut them out of the chain.
  if (m_pfnSuper && (WNDPROC)::GetWindowLongPtrW(m_hWnd, GWLP_WNDPROC) == &CWnd::AfxWndProc)
    ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, (LONG_PTR)m_pfnSuper);
  m_pfnSuper = nullptr;
  Detach();
  // Last, because an override may delete this.
  PostNcDestroy();
}

void CWnd::PostNcDestroy() {}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
  return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // A subclassed window, such as a system control, keeps its built-in behaviour through the
  // procedure it had before.
  if (m_pfnSuper) return ::CallWindowProcW(m_pfnSuper, m_hWnd, message, wParam, lParam);
  return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

// Uses the recorded parameters, not the handler's arguments, so values a handler changed in its
// own copies do not reach the default procedure.
LRESULT CWnd::Default() {
  return DefWindowProc(currentMessage.message, currentMessage.wParam, currentMessage.lParam);
}

const MSG* CWnd::GetCurrentMessage() { return &currentMessage; }

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == WM_SETCURSOR && AfxGetApp()->GetWaitCursorCount() > 0) {
    // The wait cursor stays while the mouse moves over our windows.
    AfxGetApp()->RestoreWaitCursor();
    *result = TRUE;
    return TRUE;
  }
  const AFX_MSGMAP_ENTRY* entry = nullptr;
  // Commands are matched by notification code and control id together: a click on button 5 arrives
  // as BN_CLICKED (0) in the high word and 5 in the low word. The whole WM_CTLCOLOR range shares
  // one entry, stored under its first message.
  if (message == WM_COMMAND)
    entry = FindMessageEntry(WM_COMMAND, HIWORD(wParam), LOWORD(wParam));
  else if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC)
    entry = FindMessageEntry(WM_CTLCOLORMSGBOX, 0, 0);
  else
    entry = FindMessageEntry(message, 0, 0);
  if (entry) return DispatchEntry(entry, message, wParam, lParam, result);
  // Reached only when this window has no WM_DRAWITEM entry of its own; the control then gets the
  // chance to draw itself.
  if (message == WM_DRAWITEM) return ReflectDrawItem(wParam, lParam, result);
  return FALSE;
}

// The signature must match the member of the handler union that was filled in, since the call goes
// through that member unchecked. Handlers without a return value leave the result at 0, except the
// two drawing signatures, which answer TRUE.
BOOL CWnd::DispatchEntry(const AFX_MSGMAP_ENTRY* entry, UINT message, WPARAM wParam, LPARAM lParam,
                         LRESULT* result) {
  const AfxHandler& fn = entry->pfn;
  *result = 0;
  switch (entry->nSig) {
    case AfxSig_vv:
      (this->*fn.vv)();
      break;
    case AfxSig_bHELPINFO:
      *result = (this->*fn.bHELPINFO)((HELPINFO*)lParam);
      break;
    case AfxSig_vDRAWITEM:
      (this->*fn.vDRAWITEM)((int)wParam, (LPDRAWITEMSTRUCT)lParam);
      *result = TRUE;
      break;
    case AfxSig_vREFLDRAW:
      (this->*fn.vREFLDRAW)((LPDRAWITEMSTRUCT)lParam);
      *result = TRUE;
      break;
    case AfxSig_vwp:
      (this->*fn.vwp)((UINT)wParam, CPoint(lParam));
      break;
    case AfxSig_bD:
      *result = (this->*fn.bD)(CDC::FromHandle((HDC)wParam));
      break;
    case AfxSig_iCREATE:
      *result = (this->*fn.iCREATE)((LPCREATESTRUCT)lParam);
      break;
    // The casts to short keep the sign: a low word of 0xFFFF arrives as -1, whereas the unsigned
    // form in AfxSig_vwww passes 65535.
    case AfxSig_vwii:
      (this->*fn.vwii)((UINT)wParam, (short)LOWORD(lParam), (short)HIWORD(lParam));
      break;
    case AfxSig_vW:
      (this->*fn.vW)(CWnd::FromHandle((HWND)wParam));
      break;
    case AfxSig_vTIMER:
      (this->*fn.vTIMER)((UINT_PTR)wParam);
      break;
    // The third argument is the offset in the message range: WM_CTLCOLOREDIT (0x0133) minus 0x0132
    // gives 1, which is CTLCOLOR_EDIT.
    case AfxSig_hCTLCOLOR:
      *result = (LRESULT)(this->*fn.hCTLCOLOR)(CDC::FromHandle((HDC)wParam),
                                               CWnd::FromHandle((HWND)lParam),
                                               message - WM_CTLCOLORMSGBOX);
      break;
    case AfxSig_vwww:
      (this->*fn.vwww)((UINT)wParam, LOWORD(lParam), HIWORD(lParam));
      break;
    case AfxSig_lwl:
      *result = (this->*fn.lwl)(wParam, lParam);
      break;
    // An unknown signature counts as unhandled, so WindowProc goes on to the default procedure.
    default:
      return FALSE;
  }
  return TRUE;
}

BOOL CWnd::ReflectDrawItem(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* item = (LPDRAWITEMSTRUCT)lParam;
  // For menus hwndItem holds a menu handle, not a window, so it must not be looked up.
  if (!item || item->CtlType == ODT_MENU) return FALSE;
  CWnd* control = FromHandlePermanent(item->hwndItem);
  if (!control || control == this) return FALSE;
  return control->OnChildNotify(WM_DRAWITEM, wParam, lParam, result);
}

// Reflected entries sit at WM_REFLECT_BASE plus the message number, which keeps them apart from
// messages sent to the control itself. DispatchEntry still gets the original number.
BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(WM_REFLECT_BASE + message, 0, 0);
  return entry ? DispatchEntry(entry, message, wParam, lParam, result) : FALSE;
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

BOOL CWnd::WalkPreTranslateTree(HWND stop, MSG* msg) {
  // Only messages of the stop window and its descendants take this road.
  if (!msg->hwnd || (msg->hwnd != stop && !::IsChild(stop, msg->hwnd))) return FALSE;
  // Goes from the target window outwards, so the innermost object is asked first and the first
  // TRUE ends the walk. Windows without a permanent CWnd are passed over.
  for (HWND hwnd = msg->hwnd; hwnd; hwnd = ::GetParent(hwnd)) {
    CWnd* wnd = FromHandlePermanent(hwnd);
    if (wnd && wnd->PreTranslateMessage(msg)) return TRUE;
    if (hwnd == stop) break;
  }
  return FALSE;
}

void CWnd::OnPaint() { Default(); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
BOOL CWnd::OnHelpInfo(HELPINFO*) { return (BOOL)Default(); }

// A derived class that handles WM_DRAWITEM can call this for items it does not draw; the control
// is tried first, then the default.
void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT) {
  LRESULT result = 0;
  if (!ReflectDrawItem(currentMessage.wParam, currentMessage.lParam, &result)) Default();
}

void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return (BOOL)Default(); }
// The result becomes the answer to WM_CREATE, where -1 makes the system abandon the creation.
int CWnd::OnCreate(LPCREATESTRUCT) { return (int)Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) { return (HBRUSH)Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
