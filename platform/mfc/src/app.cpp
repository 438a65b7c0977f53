// The application object: caption, counted wait cursor, and message boxes.
#include "afx_app.h"
#include "afx_module.h"
#include "afx_wnd.h"

// Keeps one application object per process, which supplies the caption and fallback owner for
// message boxes and counts nested wait cursor requests. Begin, end and restore all pass through
// DoWaitCursor, so only the outermost pair changes the cursor.
IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

CWinApp::CWinApp() : m_pszAppName(L"ZvCAD"), m_appName(L"ZvCAD") {}

void CWinApp::SetAppName(const wchar_t* name) {
  m_appName = (name && *name) ? name : L"ZvCAD";
  m_pszAppName = m_appName;
}

void CWinApp::DoWaitCursor(int change) {
  m_nWaitCursorCount += change;
  // Without this floor an extra end would leave -1, and the next begin would reach 0 instead of 1
  // and show no wait cursor.
  if (m_nWaitCursorCount < 0) m_nWaitCursorCount = 0;
  if (change > 0 && m_nWaitCursorCount == 1) {
    // Saved only on the step from 0 to 1; a nested begin would otherwise save the wait cursor
    // itself as the one to put back.
    m_hcurWaitCursorRestore = ::SetCursor(::LoadCursorW(nullptr, (LPCWSTR)IDC_WAIT));
  } else if (change < 0 && m_nWaitCursorCount == 0) {
    ::SetCursor(m_hcurWaitCursorRestore ? m_hcurWaitCursorRestore
                                        : ::LoadCursorW(nullptr, (LPCWSTR)IDC_ARROW));
    m_hcurWaitCursorRestore = nullptr;
  } else if (change == 0 && m_nWaitCursorCount > 0) {
    ::SetCursor(::LoadCursorW(nullptr, (LPCWSTR)IDC_WAIT));
  }
}

void CWinApp::BeginWaitCursor() { DoWaitCursor(1); }
void CWinApp::EndWaitCursor() { DoWaitCursor(-1); }
void CWinApp::RestoreWaitCursor() { DoWaitCursor(0); }

CWinApp* AfxGetApp() {
  static CWinApp application;
  return &application;
}

const wchar_t* AfxGetAppName() { return AfxGetApp()->m_pszAppName; }
CWnd* AfxGetMainWnd() { return AfxGetApp()->m_pMainWnd; }

int AfxMessageBox(const wchar_t* text, UINT type, UINT) {
  HWND owner = ::GetActiveWindow();
  // GetActiveWindow sees only the calling thread's windows, so it can be null while the main
  // window exists.
  if (!owner && AfxGetMainWnd()) owner = AfxGetMainWnd()->m_hWnd;
  return ::MessageBoxW(owner, text, AfxGetAppName(), type);
}

int AfxMessageBox(UINT textId, UINT type, UINT helpId) {
  CString text;
  text.LoadString(textId);
  return AfxMessageBox(text, type, helpId == (UINT)-1 ? textId : helpId);
}
