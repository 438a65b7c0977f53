// The application object: its caption, the counted wait cursor, and message boxes.
#pragma once
#include "afx_cmdtarget.h"
#include "afx_string.h"

class CWnd;

class ZV_MFC_API CWinApp : public CCmdTarget {
  DECLARE_DYNAMIC(CWinApp)
 public:
  CWinApp();
  // The caption of message boxes; "ZvCAD" until the application sets its own.
  const wchar_t* m_pszAppName;
  CWnd* m_pMainWnd = nullptr;

  void SetAppName(const wchar_t* name);
  // Counted: the cursor is the wait cursor from the first Begin to the matching last End.
  void BeginWaitCursor();
  void EndWaitCursor();
  void RestoreWaitCursor();
  int GetWaitCursorCount() const { return m_nWaitCursorCount; }
  virtual void DoWaitCursor(int change);

 private:
  CString m_appName;
  int m_nWaitCursorCount = 0;
  HCURSOR m_hcurWaitCursorRestore = nullptr;
};

// The one application object of the process (inside the class library DLL).
ZV_MFC_API CWinApp* AfxGetApp();
ZV_MFC_API const wchar_t* AfxGetAppName();
ZV_MFC_API CWnd* AfxGetMainWnd();

// Message boxes with the application's caption, over the active window of the thread.
ZV_MFC_API int AfxMessageBox(const wchar_t* text, UINT type = MB_OK, UINT helpId = 0);
ZV_MFC_API int AfxMessageBox(UINT textId, UINT type = MB_OK, UINT helpId = (UINT)-1);

// The wait cursor for one scope.
class CWaitCursor {
 public:
  CWaitCursor() { AfxGetApp()->BeginWaitCursor(); }
  ~CWaitCursor() { AfxGetApp()->EndWaitCursor(); }
  void Restore() { AfxGetApp()->RestoreWaitCursor(); }
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;
};
