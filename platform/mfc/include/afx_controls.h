// Control classes over the system's button, edit, combo box and static controls.
#pragma once
#include "afx_wnd.h"

// Adds to CWnd the operations particular to each kind of control, such as check states, text
// selection and item lists. As each class derives from CWnd, its objects can be passed to
// DDX_Control to take over a dialog's control.
class ZV_MFC_API CButton : public CWnd {
  DECLARE_DYNAMIC(CButton)
 public:
  CButton() = default;
  BOOL Create(const wchar_t* caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);
  UINT GetState() const;
  void SetState(BOOL highlight);
  int GetCheck() const;
  void SetCheck(int check);
  UINT GetButtonStyle() const;
  void SetButtonStyle(UINT style, BOOL redraw = TRUE);
  HBITMAP SetBitmap(HBITMAP bitmap);
  HBITMAP GetBitmap() const;
  HICON SetIcon(HICON icon);

  // Owner-drawn buttons draw here; the owner's WM_DRAWITEM is handed back to this object.
  virtual void DrawItem(LPDRAWITEMSTRUCT item);
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

class ZV_MFC_API CEdit : public CWnd {
  DECLARE_DYNAMIC(CEdit)
 public:
  CEdit() = default;
  void SetSel(int start, int end, BOOL noScroll = FALSE);
  DWORD GetSel() const;
  void ReplaceSel(const wchar_t* text, BOOL canUndo = FALSE);
  void SetLimitText(UINT max);
  // The default of 0 is passed on as it is; EM_SETLIMITTEXT takes 0 as the largest limit, not as
  // no text.
  void LimitText(int max = 0) { SetLimitText((UINT)max); }
  BOOL SetReadOnly(BOOL readOnly = TRUE);
  BOOL GetModify() const;
  void SetModify(BOOL modified = TRUE);
};

class ZV_MFC_API CComboBox : public CWnd {
  DECLARE_DYNAMIC(CComboBox)
 public:
  CComboBox() = default;
  // With CBS_SORT, CB_ADDSTRING puts the text in sorted order, so its index need not be the last;
  // CB_INSERTSTRING does not sort.
  int AddString(const wchar_t* text);
  int InsertString(int index, const wchar_t* text);
  int DeleteString(UINT index);
  void ResetContent();
  int GetCount() const;
  int GetCurSel() const;
  int SetCurSel(int index);
  int GetLBText(int index, CString& text) const;
  int SetItemData(int index, DWORD_PTR data);
  DWORD_PTR GetItemData(int index) const;
};

class ZV_MFC_API CStatic : public CWnd {
  DECLARE_DYNAMIC(CStatic)
 public:
  CStatic() = default;
  HBITMAP SetBitmap(HBITMAP bitmap);
  HICON SetIcon(HICON icon);
};
