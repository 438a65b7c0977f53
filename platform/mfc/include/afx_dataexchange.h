// Dialog data exchange: moving values between controls and members, with range checks.
#pragma once
#include "afx_wnd.h"

// Thrown by a failed exchange; UpdateData catches it and answers FALSE.
class ZV_MFC_API CUserException {};

class ZV_MFC_API CDataExchange {
 public:
  CDataExchange(CWnd* dialog, BOOL saveAndValidate);

  BOOL m_bSaveAndValidate;  // TRUE: controls to members (and checks); FALSE: members to controls
  CWnd* m_pDlgWnd;
  HWND m_hWndLastControl = nullptr;
  BOOL m_bEditLastControl = FALSE;

  // The control of id, remembered as the one a failing check returns the focus to.
  HWND PrepareCtrl(int id);
  HWND PrepareEditCtrl(int id);
  // Gives the focus back to the last control (its text selected if it is an edit), then
  // throws CUserException.
  [[noreturn]] void Fail();
};

ZV_MFC_API void DDX_Text(CDataExchange* dx, int id, CString& value);
ZV_MFC_API void DDX_Text(CDataExchange* dx, int id, int& value);
ZV_MFC_API void DDX_Text(CDataExchange* dx, int id, short& value);
ZV_MFC_API void DDX_Text(CDataExchange* dx, int id, UINT& value);
ZV_MFC_API void DDX_Text(CDataExchange* dx, int id, double& value);
// value: index of the checked button in the group that starts at id (-1 none).
ZV_MFC_API void DDX_Radio(CDataExchange* dx, int id, int& value);
// value: BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE.
ZV_MFC_API void DDX_Check(CDataExchange* dx, int id, int& value);
// Subclasses the control of id to control on first use.
ZV_MFC_API void DDX_Control(CDataExchange* dx, int id, CWnd& control);
// Range checks of the value just exchanged; they act only while saving.
ZV_MFC_API void DDV_MinMaxInt(CDataExchange* dx, int value, int minValue, int maxValue);
ZV_MFC_API void DDV_MinMaxShort(CDataExchange* dx, short value, short minValue, short maxValue);
ZV_MFC_API void DDV_MinMaxDouble(CDataExchange* dx, const double& value, double minValue,
                                 double maxValue);
ZV_MFC_API void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars);
