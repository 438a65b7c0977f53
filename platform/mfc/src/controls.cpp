// CButton, CEdit, CComboBox and CStatic: messages of the system's controls, and the
// owner-drawn button's drawing hook.
#include "afx_controls.h"

// Turns method calls on the four control classes into window messages and casts the answers back,
// so checks, texts and selections live in the control and not in the object. The window must
// therefore exist before these methods are called. Drawing runs the other way: a WM_DRAWITEM given
// to CButton::OnChildNotify ends in DrawItem, which draws nothing here.
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CStatic, CWnd)

BOOL CButton::Create(const wchar_t* caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"BUTTON", caption, style, rect, parent, id);
}

UINT CButton::GetState() const { return (UINT)SendMessage(BM_GETSTATE); }
void CButton::SetState(BOOL highlight) { SendMessage(BM_SETSTATE, highlight); }
int CButton::GetCheck() const { return (int)SendMessage(BM_GETCHECK); }
void CButton::SetCheck(int check) { SendMessage(BM_SETCHECK, (WPARAM)check); }
// The low word of a window style holds the button's own bits and the high word the general WS_
// bits: 0x50010003 gives 0x0003, BS_AUTOCHECKBOX.
UINT CButton::GetButtonStyle() const { return GetStyle() & 0xFFFF; }
void CButton::SetButtonStyle(UINT style, BOOL redraw) { SendMessage(BM_SETSTYLE, style, redraw); }
// Returns the image shown before. The button does not delete a bitmap it is given, so the caller
// keeps it alive while it shows and deletes it later.
HBITMAP CButton::SetBitmap(HBITMAP bitmap) {
  return (HBITMAP)SendMessage(BM_SETIMAGE, IMAGE_BITMAP, (LPARAM)bitmap);
}
HBITMAP CButton::GetBitmap() const { return (HBITMAP)SendMessage(BM_GETIMAGE, IMAGE_BITMAP); }
HICON CButton::SetIcon(HICON icon) {
  return (HICON)SendMessage(BM_SETIMAGE, IMAGE_ICON, (LPARAM)icon);
}

void CButton::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // The base class goes first: a message it handles never reaches DrawItem.
  if (CWnd::OnChildNotify(message, wParam, lParam, result)) return TRUE;
  if (message != WM_DRAWITEM) return FALSE;
  DrawItem((LPDRAWITEMSTRUCT)lParam);
  *result = TRUE;
  return TRUE;
}

void CEdit::SetSel(int start, int end, BOOL noScroll) {
  SendMessage(EM_SETSEL, (WPARAM)start, end);
  // EM_SETSEL alone does not scroll, so a selection outside the visible part would stay out of
  // sight.
  if (!noScroll) SendMessage(EM_SCROLLCARET);
}

// Start is in the low word and end in the high word: characters 2 to 5 give 0x00050002. Positions
// above 65535 do not fit, and the control then answers -1.
DWORD CEdit::GetSel() const { return (DWORD)SendMessage(EM_GETSEL); }
void CEdit::ReplaceSel(const wchar_t* text, BOOL canUndo) {
  SendMessage(EM_REPLACESEL, canUndo, (LPARAM)text);
}
void CEdit::SetLimitText(UINT max) { SendMessage(EM_LIMITTEXT, max); }
BOOL CEdit::SetReadOnly(BOOL readOnly) { return (BOOL)SendMessage(EM_SETREADONLY, readOnly); }
BOOL CEdit::GetModify() const { return (BOOL)SendMessage(EM_GETMODIFY); }
void CEdit::SetModify(BOOL modified) { SendMessage(EM_SETMODIFY, modified); }

int CComboBox::AddString(const wchar_t* text) {
  return (int)SendMessage(CB_ADDSTRING, 0, (LPARAM)text);
}
int CComboBox::InsertString(int index, const wchar_t* text) {
  return (int)SendMessage(CB_INSERTSTRING, (WPARAM)index, (LPARAM)text);
}
int CComboBox::DeleteString(UINT index) { return (int)SendMessage(CB_DELETESTRING, index); }
void CComboBox::ResetContent() { SendMessage(CB_RESETCONTENT); }
int CComboBox::GetCount() const { return (int)SendMessage(CB_GETCOUNT); }
int CComboBox::GetCurSel() const { return (int)SendMessage(CB_GETCURSEL); }
// An index of -1 clears the selection, and the answer is then CB_ERR although nothing failed.
int CComboBox::SetCurSel(int index) { return (int)SendMessage(CB_SETCURSEL, (WPARAM)index); }

int CComboBox::GetLBText(int index, CString& text) const {
  int length = (int)SendMessage(CB_GETLBTEXTLEN, (WPARAM)index);
  // CB_ERR is negative: a bad index empties the text and is passed on, so callers can tell it from
  // an empty item, which gives 0.
  if (length < 0) {
    text.Empty();
    return length;
  }
  // The message also writes the terminator, so an item of 5 characters needs a buffer of 6.
  SendMessage(CB_GETLBTEXT, (WPARAM)index, (LPARAM)text.GetBuffer(length + 1));
  text.ReleaseBuffer();
  return text.GetLength();
}

int CComboBox::SetItemData(int index, DWORD_PTR data) {
  return (int)SendMessage(CB_SETITEMDATA, (WPARAM)index, (LPARAM)data);
}
DWORD_PTR CComboBox::GetItemData(int index) const {
  return (DWORD_PTR)SendMessage(CB_GETITEMDATA, (WPARAM)index);
}

HBITMAP CStatic::SetBitmap(HBITMAP bitmap) {
  return (HBITMAP)SendMessage(STM_SETIMAGE, IMAGE_BITMAP, (LPARAM)bitmap);
}
HICON CStatic::SetIcon(HICON icon) {
  return (HICON)SendMessage(STM_SETIMAGE, IMAGE_ICON, (LPARAM)icon);
}
