// Data exchange between dialog controls and members: texts, numbers, radio groups, check
// boxes and bound controls, and the range checks that refuse a value.
#include "afx_app.h"
#include "afx_dataexchange.h"
#include "afx_problem.h"
#include "dialog_item_lookup.h"
#include <cerrno>
#include <climits>
#include <cwchar>
#include <cwctype>

CDataExchange::CDataExchange(CWnd* dialog, BOOL saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

HWND CDataExchange::PrepareCtrl(int id) {
  HWND control = findDialogItem(m_pDlgWnd->m_hWnd, id);
  if (!control) {
    CString text;
    text.Format(L"Class library: data exchange names control %d, which the dialog does not have.",
                id);
    AfxReportProblem(text);
    throw CUserException();
  }
  m_hWndLastControl = control;
  m_bEditLastControl = FALSE;
  return control;
}

HWND CDataExchange::PrepareEditCtrl(int id) {
  HWND control = PrepareCtrl(id);
  m_bEditLastControl = TRUE;
  return control;
}

void CDataExchange::Fail() {
  if (!m_bSaveAndValidate) throw CUserException();
  if (m_hWndLastControl) {
    ::SetFocus(m_hWndLastControl);
    if (m_bEditLastControl) ::SendMessageW(m_hWndLastControl, EM_SETSEL, 0, -1);
  }
  throw CUserException();
}

namespace {
CString controlText(HWND control) {
  CString text;
  CWnd::FromHandle(control)->GetWindowText(text);
  return text;
}

void warn(CDataExchange* dx, const wchar_t* text) {
  ::MessageBoxW(dx->m_pDlgWnd->m_hWnd, text, AfxGetAppName(), MB_OK | MB_ICONEXCLAMATION);
}

// A whole number with optional sign and surrounding blanks, and nothing else.
bool parseLong(const CString& text, long long& out) {
  const wchar_t* start = text;
  wchar_t* end = nullptr;
  errno = 0;
  out = wcstoll(start, &end, 10);
  if (end == start || errno == ERANGE) return false;
  while (iswspace(*end)) ++end;
  return *end == L'\0';
}

bool parseDouble(const CString& text, double& out) {
  const wchar_t* start = text;
  wchar_t* end = nullptr;
  errno = 0;
  out = wcstod(start, &end);
  if (end == start || errno == ERANGE) return false;
  while (iswspace(*end)) ++end;
  return *end == L'\0';
}

// Writes a control's text only when it differs from what the control shows, as data
// exchange does: a value written again would only make the control repaint.
void setChangedText(HWND control, const wchar_t* text) {
  if (controlText(control) != text) ::SetWindowTextW(control, text);
}

// Reads a whole number from the edit of id into a range the member can hold.
long long exchangeWholeNumber(CDataExchange* dx, int id, long long current, long long low,
                              long long high) {
  HWND control = dx->PrepareEditCtrl(id);
  if (!dx->m_bSaveAndValidate) {
    CString text;
    text.Format(L"%lld", current);
    setChangedText(control, text);
    return current;
  }
  long long value = 0;
  if (!parseLong(controlText(control), value) || value < low || value > high) {
    CString text;
    text.Format(L"Please enter a whole number between %lld and %lld.", low, high);
    warn(dx, text);
    dx->Fail();
  }
  return value;
}

template <class T>
void checkRange(CDataExchange* dx, T value, T low, T high, const wchar_t* format) {
  if (!dx->m_bSaveAndValidate || (value >= low && value <= high)) return;
  CString text;
  text.Format(format, low, high);
  warn(dx, text);
  dx->Fail();
}

bool isRadioButton(HWND control) {
  if ((::SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0) return true;
  UINT kind = (UINT)::GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK;
  return kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON;
}

// Checking an automatic radio button makes Wine uncheck the rest of its group itself, a walk
// over every control of the dialog through the server; the exchange sets each button of the
// group anyway, so the check is given while the button is a plain radio button.
void setRadioCheck(HWND button, WPARAM check) {
  const LONG style = ::GetWindowLongW(button, GWL_STYLE);
  const bool plainWhileChecked =
      check == BST_CHECKED && (style & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
  if (plainWhileChecked)
    ::SetWindowLongW(button, GWL_STYLE, (style & ~BS_TYPEMASK) | BS_RADIOBUTTON);
  ::SendMessageW(button, BM_SETCHECK, check, 0);
  // Checking changes the tab stop: the style is read again before the type goes back.
  if (plainWhileChecked)
    ::SetWindowLongW(button, GWL_STYLE,
                     (::GetWindowLongW(button, GWL_STYLE) & ~BS_TYPEMASK) | BS_AUTORADIOBUTTON);
}
}  // namespace

void DDX_Text(CDataExchange* dx, int id, CString& value) {
  HWND control = dx->PrepareEditCtrl(id);
  if (dx->m_bSaveAndValidate)
    value = controlText(control);
  else
    setChangedText(control, value);
}

void DDX_Text(CDataExchange* dx, int id, int& value) {
  value = (int)exchangeWholeNumber(dx, id, value, INT_MIN, INT_MAX);
}

void DDX_Text(CDataExchange* dx, int id, short& value) {
  value = (short)exchangeWholeNumber(dx, id, value, SHRT_MIN, SHRT_MAX);
}

void DDX_Text(CDataExchange* dx, int id, UINT& value) {
  value = (UINT)exchangeWholeNumber(dx, id, value, 0, UINT_MAX);
}

void DDX_Text(CDataExchange* dx, int id, double& value) {
  HWND control = dx->PrepareEditCtrl(id);
  if (!dx->m_bSaveAndValidate) {
    CString text;
    text.Format(L"%.15g", value);
    setChangedText(control, text);
    return;
  }
  double parsed = 0;
  if (!parseDouble(controlText(control), parsed)) {
    warn(dx, L"Please enter a number.");
    dx->Fail();
  }
  value = parsed;
}

void DDX_Radio(CDataExchange* dx, int id, int& value) {
  HWND control = dx->PrepareCtrl(id);
  if (!(::GetWindowLongW(control, GWL_STYLE) & WS_GROUP) || !isRadioButton(control))
    AfxReportProblem(
        L"Class library: DDX_Radio wants the first radio button of a group (WS_GROUP).");
  if (dx->m_bSaveAndValidate) value = -1;
  int index = 0;
  for (HWND button = control; button; button = ::GetWindow(button, GW_HWNDNEXT)) {
    if (button != control && (::GetWindowLongW(button, GWL_STYLE) & WS_GROUP)) break;
    if (!isRadioButton(button)) continue;
    if (dx->m_bSaveAndValidate) {
      if (::SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED) value = index;
    } else {
      setRadioCheck(button, index == value ? BST_CHECKED : BST_UNCHECKED);
    }
    ++index;
  }
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
  HWND control = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate)
    value = (int)::SendMessageW(control, BM_GETCHECK, 0, 0);
  else
    ::SendMessageW(control, BM_SETCHECK, (WPARAM)value, 0);
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  if (control.m_hWnd) return;
  // The window found once: on Wine every look-up by id lists the children through the server.
  if (!control.SubclassWindow(dx->PrepareCtrl(id))) throw CUserException();
}

void DDV_MinMaxInt(CDataExchange* dx, int value, int minValue, int maxValue) {
  checkRange(dx, value, minValue, maxValue, L"Please enter a whole number between %d and %d.");
}

void DDV_MinMaxShort(CDataExchange* dx, short value, short minValue, short maxValue) {
  checkRange<int>(dx, value, minValue, maxValue, L"Please enter a whole number between %d and %d.");
}

void DDV_MinMaxDouble(CDataExchange* dx, const double& value, double minValue, double maxValue) {
  checkRange(dx, value, minValue, maxValue, L"Please enter a number between %g and %g.");
}

void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars) {
  if (dx->m_bSaveAndValidate && value.GetLength() > maxChars) {
    CString text;
    text.Format(L"Please enter no more than %d characters.", maxChars);
    warn(dx, text);
    dx->Fail();
  }
  if (!dx->m_bSaveAndValidate && dx->m_hWndLastControl && dx->m_bEditLastControl)
    ::SendMessageW(dx->m_hWndLastControl, EM_LIMITTEXT, (WPARAM)maxChars, 0);
}
