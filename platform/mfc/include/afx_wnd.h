// Window objects: the HWND-to-object map, subclassing, message routing and the window calls.
#pragma once
#include "afx_cmdtarget.h"
#include "afx_string.h"
#include "afx_types.h"

class CDC;
class CFont;

class ZV_MFC_API CWnd : public CCmdTarget {
  DECLARE_DYNAMIC(CWnd)
 public:
  HWND m_hWnd = nullptr;

  CWnd() = default;
  // Destroys a window still attached (as the classic library does; derived handlers
  // no longer run at that point, so owners destroy their windows first).
  ~CWnd() override;

  operator HWND() const { return m_hWnd; }
  HWND GetSafeHwnd() const { return m_hWnd; }
  bool operator==(const CWnd& other) const { return other.m_hWnd == m_hWnd; }

  // The object of a window: the permanent one if the window is attached, otherwise a
  // temporary one that lives until the window is gone and the next idle clean-up runs.
  static CWnd* FromHandle(HWND hwnd);
  static CWnd* FromHandlePermanent(HWND hwnd);
  static void DeleteTempMap();

  BOOL Attach(HWND hwnd);
  HWND Detach();
  // Routes the window's messages through this object (the window's own procedure
  // becomes the default processing).
  BOOL SubclassWindow(HWND hwnd);
  BOOL SubclassDlgItem(UINT id, CWnd* parent);
  HWND UnsubclassWindow();

  BOOL CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* windowName, DWORD style,
                const RECT& rect, CWnd* parent, UINT id, void* param = nullptr);
  BOOL Create(const wchar_t* className, const wchar_t* windowName, DWORD style, const RECT& rect,
              CWnd* parent, UINT id);
  virtual BOOL DestroyWindow();

  // Message routing.
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL PreTranslateMessage(MSG* msg);
  // A message the parent hands back to this control (WM_DRAWITEM); TRUE when handled.
  virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  // Offers msg to PreTranslateMessage of the target window's object and then of each
  // parent's object, up to and including stop; TRUE when one of them consumed it.
  static BOOL WalkPreTranslateTree(HWND stop, MSG* msg);
  LRESULT Default();
  static const MSG* GetCurrentMessage();

  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

  // Text and state.
  void SetWindowText(const wchar_t* text);
  int GetWindowText(wchar_t* buffer, int size) const;
  void GetWindowText(CString& text) const;
  int GetWindowTextLength() const;
  BOOL EnableWindow(BOOL enable = TRUE);
  BOOL IsWindowEnabled() const;
  BOOL ShowWindow(int command);
  BOOL IsWindowVisible() const;
  DWORD GetStyle() const;
  DWORD GetExStyle() const;
  BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
  BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);
  void SetFont(CFont* font, BOOL redraw = TRUE);
  CFont* GetFont() const;

  // Geometry.
  void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
  void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
  BOOL SetWindowPos(const CWnd* after, int x, int y, int cx, int cy, UINT flags);
  void GetWindowRect(LPRECT rect) const;
  void GetClientRect(LPRECT rect) const;
  void ScreenToClient(LPPOINT point) const;
  void ScreenToClient(LPRECT rect) const;
  void ClientToScreen(LPPOINT point) const;
  void ClientToScreen(LPRECT rect) const;
  void MapWindowPoints(CWnd* to, LPPOINT points, UINT count) const;
  void CenterWindow(CWnd* alternateOwner = nullptr);
  CWnd* ChildWindowFromPoint(POINT point, UINT flags = CWP_ALL) const;

  // Focus, painting and relatives.
  CWnd* SetFocus();
  static CWnd* GetFocus();
  static CWnd* GetActiveWindow();
  CWnd* SetActiveWindow();
  BOOL SetForegroundWindow();
  static CWnd* GetForegroundWindow();
  CWnd* SetCapture();
  void Invalidate(BOOL erase = TRUE);
  void InvalidateRect(LPCRECT rect, BOOL erase = TRUE);
  void ValidateRect(LPCRECT rect);
  void UpdateWindow();
  BOOL RedrawWindow(LPCRECT update = nullptr, class CRgn* region = nullptr,
                    UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
  CDC* GetDC();
  int ReleaseDC(CDC* dc);
  CWnd* GetParent() const;
  CWnd* GetOwner() const;
  CWnd* GetTopLevelParent() const;
  CWnd* GetWindow(UINT command) const;
  BOOL IsChild(const CWnd* other) const;
  CWnd* GetDlgItem(int id) const;
  int GetDlgCtrlID() const;
  int SetDlgCtrlID(int id);
  CWnd* GetNextDlgTabItem(CWnd* from, BOOL previous = FALSE) const;
  CWnd* GetNextDlgGroupItem(CWnd* from, BOOL previous = FALSE) const;
  void SetDlgItemText(int id, const wchar_t* text);
  int GetDlgItemText(int id, CString& text) const;
  void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
  UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
  void CheckDlgButton(int id, UINT check);
  UINT IsDlgButtonChecked(int id) const;
  void CheckRadioButton(int first, int last, int checked);
  int GetCheckedRadioButton(int first, int last) const;
  DWORD GetWindowContextHelpId() const;
  BOOL SetWindowContextHelpId(DWORD id);
  UINT_PTR SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc = nullptr);
  BOOL KillTimer(UINT_PTR id);

  // Message box over this window; no caption means the application's caption.
  int MessageBox(const wchar_t* text, const wchar_t* caption = nullptr, UINT type = MB_OK);

  // Default handlers the tables name (they run the default processing).
  void OnPaint();
  void OnDestroy();
  void OnClose();
  BOOL OnHelpInfo(HELPINFO* info);
  // Hands the drawing request back to the owner-drawn control's own object.
  void OnDrawItem(int controlId, LPDRAWITEMSTRUCT item);
  void OnLButtonDown(UINT keyFlags, CPoint point);
  void OnLButtonUp(UINT keyFlags, CPoint point);
  void OnLButtonDblClk(UINT keyFlags, CPoint point);
  void OnRButtonDown(UINT keyFlags, CPoint point);
  void OnRButtonUp(UINT keyFlags, CPoint point);
  void OnMouseMove(UINT keyFlags, CPoint point);
  BOOL OnEraseBkgnd(CDC* dc);
  int OnCreate(LPCREATESTRUCT create);
  void OnSize(UINT type, int cx, int cy);
  void OnSetFocus(CWnd* previous);
  void OnKillFocus(CWnd* next);
  void OnTimer(UINT_PTR id);
  HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
  void OnKeyDown(UINT ch, UINT repeat, UINT flags);
  void OnChar(UINT ch, UINT repeat, UINT flags);

  // The window procedure every attached window runs through.
  static LRESULT CALLBACK AfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

 protected:
  // Called just before the window is subclassed to this object.
  virtual void PreSubclassWindow();
  // Called after the last message (WM_NCDESTROY), once the object is detached.
  virtual void PostNcDestroy();
  // Makes this object the one that the next window created on this thread attaches to.
  void HookWindowCreate();
  static bool UnhookWindowCreate();

  WNDPROC m_pfnSuper = nullptr;
  bool m_bTemporary = false;

  DECLARE_MESSAGE_MAP()

 private:
  BOOL DispatchEntry(const AFX_MSGMAP_ENTRY* entry, UINT message, WPARAM wParam, LPARAM lParam,
                     LRESULT* result);
  BOOL ReflectDrawItem(WPARAM wParam, LPARAM lParam, LRESULT* result);
  void FinishNcDestroy();
  friend class CWndMap;
  friend class CWndCreationHook;
};
