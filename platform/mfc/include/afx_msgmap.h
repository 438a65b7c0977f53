// Static message tables: entry layout, handler signatures and the table macros. Each
// ON_ macro ends with its own comma, so entries follow one another without separators.
#pragma once
#include "afx_types.h"

class CCmdTarget;
class CWnd;
class CDC;

// Handler signatures, one per kind of entry. Each member of the union below holds one.
enum AfxSig {
  AfxSig_end = 0,
  AfxSig_vv,         // void Handler()
  AfxSig_bHELPINFO,  // BOOL OnHelpInfo(HELPINFO* info)
  AfxSig_vDRAWITEM,  // void OnDrawItem(int controlId, LPDRAWITEMSTRUCT item)
  AfxSig_vREFLDRAW,  // void DrawItem(LPDRAWITEMSTRUCT item)   (reflected to the control)
  AfxSig_vwp,        // void Handler(UINT keyFlags, CPoint point)
  AfxSig_bD,         // BOOL OnEraseBkgnd(CDC* dc)
  AfxSig_iCREATE,    // int OnCreate(LPCREATESTRUCT create)
  AfxSig_vwii,       // void OnSize(UINT type, int cx, int cy)
  AfxSig_vW,         // void Handler(CWnd* other)   (OnSetFocus, OnKillFocus)
  AfxSig_vTIMER,     // void OnTimer(UINT_PTR id)
  AfxSig_hCTLCOLOR,  // HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind)
  AfxSig_vwww,       // void Handler(UINT ch, UINT repeat, UINT flags)   (key messages)
  AfxSig_lwl,        // LRESULT Handler(WPARAM wParam, LPARAM lParam)
};

union AfxHandler {
  void (CCmdTarget::*vv)();
  BOOL (CWnd::*bHELPINFO)(HELPINFO*);
  void (CWnd::*vDRAWITEM)(int, LPDRAWITEMSTRUCT);
  void (CWnd::*vREFLDRAW)(LPDRAWITEMSTRUCT);
  void (CWnd::*vwp)(UINT, CPoint);
  BOOL (CWnd::*bD)(CDC*);
  int (CWnd::*iCREATE)(LPCREATESTRUCT);
  void (CWnd::*vwii)(UINT, int, int);
  void (CWnd::*vW)(CWnd*);
  void (CWnd::*vTIMER)(UINT_PTR);
  HBRUSH (CWnd::*hCTLCOLOR)(CDC*, CWnd*, UINT);
  void (CWnd::*vwww)(UINT, UINT, UINT);
  LRESULT (CWnd::*lwl)(WPARAM, LPARAM);
};

struct AFX_MSGMAP_ENTRY {
  UINT nMessage;  // window message; WM_COMMAND entries also match a notification code
  UINT nCode;     // notification code of WM_COMMAND entries
  UINT nID;       // first control id of WM_COMMAND entries
  UINT nLastID;   // last control id of WM_COMMAND entries
  int nSig;       // AfxSig
  AfxHandler pfn;
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();
  const AFX_MSGMAP_ENTRY* lpEntries;
};

// Messages a parent hands back to the control they concern come in above this base.
#define WM_REFLECT_BASE 0xBC00

#define DECLARE_MESSAGE_MAP()                   \
 protected:                                     \
  static const AFX_MSGMAP* GetThisMessageMap(); \
  const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                      \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                                 \
    using ThisClass [[maybe_unused]] = theClass;                                    \
    typedef baseClass TheBaseClass;                                                 \
    static const AFX_MSGMAP_ENTRY entries[] = {
#define END_MESSAGE_MAP()                                                    \
  {                                                                          \
    0, 0, 0, 0, AfxSig_end, { nullptr }                                      \
  }                                                                          \
  }                                                                          \
  ;                                                                          \
  static const AFX_MSGMAP map = {&TheBaseClass::GetThisMessageMap, entries}; \
  return &map;                                                               \
  }

#define ZV_CMD_ENTRY(code, id, fn)       \
  {WM_COMMAND, (UINT)(code), (UINT)(id), \
   (UINT)(id), AfxSig_vv,    {.vv = static_cast<void (CCmdTarget::*)()>(&ThisClass::fn)}},

// Commands and control notifications: void Handler()
#define ON_COMMAND(id, fn)          ZV_CMD_ENTRY(0, id, fn)
#define ON_CONTROL(code, id, fn)    ZV_CMD_ENTRY(code, id, fn)
#define ON_BN_CLICKED(id, fn)       ZV_CMD_ENTRY(BN_CLICKED, id, fn)
#define ON_BN_DOUBLECLICKED(id, fn) ZV_CMD_ENTRY(BN_DOUBLECLICKED, id, fn)
#define ON_EN_CHANGE(id, fn)        ZV_CMD_ENTRY(EN_CHANGE, id, fn)
#define ON_EN_KILLFOCUS(id, fn)     ZV_CMD_ENTRY(EN_KILLFOCUS, id, fn)
#define ON_EN_SETFOCUS(id, fn)      ZV_CMD_ENTRY(EN_SETFOCUS, id, fn)
#define ON_CBN_SELCHANGE(id, fn)    ZV_CMD_ENTRY(CBN_SELCHANGE, id, fn)
#define ON_CBN_KILLFOCUS(id, fn)    ZV_CMD_ENTRY(CBN_KILLFOCUS, id, fn)

#define ZV_MSG_ENTRY(msg, sig, member, type, fn) \
  {(UINT)(msg), 0, 0, 0, sig, {.member = static_cast<type>(&ThisClass::fn)}},

// void OnPaint()
#define ON_WM_PAINT() ZV_MSG_ENTRY(WM_PAINT, AfxSig_vv, vv, void (CCmdTarget::*)(), OnPaint)
// void OnDestroy()
#define ON_WM_DESTROY() ZV_MSG_ENTRY(WM_DESTROY, AfxSig_vv, vv, void (CCmdTarget::*)(), OnDestroy)
// void OnClose()
#define ON_WM_CLOSE() ZV_MSG_ENTRY(WM_CLOSE, AfxSig_vv, vv, void (CCmdTarget::*)(), OnClose)
// BOOL OnHelpInfo(HELPINFO* info)
#define ON_WM_HELPINFO() \
  ZV_MSG_ENTRY(WM_HELP, AfxSig_bHELPINFO, bHELPINFO, BOOL (CWnd::*)(HELPINFO*), OnHelpInfo)
// void OnDrawItem(int controlId, LPDRAWITEMSTRUCT item)
#define ON_WM_DRAWITEM()                                                                        \
  ZV_MSG_ENTRY(WM_DRAWITEM, AfxSig_vDRAWITEM, vDRAWITEM, void (CWnd::*)(int, LPDRAWITEMSTRUCT), \
               OnDrawItem)
// void DrawItem(LPDRAWITEMSTRUCT item), in the control's own table
#define ON_WM_DRAWITEM_REFLECT()                                           \
  ZV_MSG_ENTRY(WM_REFLECT_BASE + WM_DRAWITEM, AfxSig_vREFLDRAW, vREFLDRAW, \
               void(CWnd::*)(LPDRAWITEMSTRUCT), DrawItem)
// void OnLButtonDown(UINT keyFlags, CPoint point), and likewise for the others
#define ON_WM_LBUTTONDOWN() \
  ZV_MSG_ENTRY(WM_LBUTTONDOWN, AfxSig_vwp, vwp, void (CWnd::*)(UINT, CPoint), OnLButtonDown)
#define ON_WM_LBUTTONUP() \
  ZV_MSG_ENTRY(WM_LBUTTONUP, AfxSig_vwp, vwp, void (CWnd::*)(UINT, CPoint), OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() \
  ZV_MSG_ENTRY(WM_LBUTTONDBLCLK, AfxSig_vwp, vwp, void (CWnd::*)(UINT, CPoint), OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() \
  ZV_MSG_ENTRY(WM_RBUTTONDOWN, AfxSig_vwp, vwp, void (CWnd::*)(UINT, CPoint), OnRButtonDown)
#define ON_WM_RBUTTONUP() \
  ZV_MSG_ENTRY(WM_RBUTTONUP, AfxSig_vwp, vwp, void (CWnd::*)(UINT, CPoint), OnRButtonUp)
#define ON_WM_MOUSEMOVE() \
  ZV_MSG_ENTRY(WM_MOUSEMOVE, AfxSig_vwp, vwp, void (CWnd::*)(UINT, CPoint), OnMouseMove)
// BOOL OnEraseBkgnd(CDC* dc)
#define ON_WM_ERASEBKGND() \
  ZV_MSG_ENTRY(WM_ERASEBKGND, AfxSig_bD, bD, BOOL (CWnd::*)(CDC*), OnEraseBkgnd)
// int OnCreate(LPCREATESTRUCT create)
#define ON_WM_CREATE() \
  ZV_MSG_ENTRY(WM_CREATE, AfxSig_iCREATE, iCREATE, int (CWnd::*)(LPCREATESTRUCT), OnCreate)
// void OnSize(UINT type, int cx, int cy)
#define ON_WM_SIZE() \
  ZV_MSG_ENTRY(WM_SIZE, AfxSig_vwii, vwii, void (CWnd::*)(UINT, int, int), OnSize)
// void OnSetFocus(CWnd* previous) / void OnKillFocus(CWnd* next)
#define ON_WM_SETFOCUS() ZV_MSG_ENTRY(WM_SETFOCUS, AfxSig_vW, vW, void (CWnd::*)(CWnd*), OnSetFocus)
#define ON_WM_KILLFOCUS() \
  ZV_MSG_ENTRY(WM_KILLFOCUS, AfxSig_vW, vW, void (CWnd::*)(CWnd*), OnKillFocus)
// void OnTimer(UINT_PTR id)
#define ON_WM_TIMER() \
  ZV_MSG_ENTRY(WM_TIMER, AfxSig_vTIMER, vTIMER, void (CWnd::*)(UINT_PTR), OnTimer)
// HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind)   (WM_CTLCOLOR* of every kind)
#define ON_WM_CTLCOLOR()                                       \
  ZV_MSG_ENTRY(WM_CTLCOLORMSGBOX, AfxSig_hCTLCOLOR, hCTLCOLOR, \
               HBRUSH (CWnd::*)(CDC*, CWnd*, UINT), OnCtlColor)
// void OnKeyDown(UINT ch, UINT repeat, UINT flags) / void OnChar(...)
#define ON_WM_KEYDOWN() \
  ZV_MSG_ENTRY(WM_KEYDOWN, AfxSig_vwww, vwww, void (CWnd::*)(UINT, UINT, UINT), OnKeyDown)
#define ON_WM_CHAR() \
  ZV_MSG_ENTRY(WM_CHAR, AfxSig_vwww, vwww, void (CWnd::*)(UINT, UINT, UINT), OnChar)
// LRESULT Handler(WPARAM wParam, LPARAM lParam)
#define ON_MESSAGE(msg, fn) \
  ZV_MSG_ENTRY(msg, AfxSig_lwl, lwl, LRESULT (CWnd::*)(WPARAM, LPARAM), fn)
