// Device contexts: the general DC, memory DCs, and the paint, client and window DCs.
#pragma once
#include "afx_gdi.h"
#include "afx_string.h"
#include "afx_types.h"

class CWnd;

class ZV_MFC_API CDC : public CObject {
  DECLARE_DYNAMIC(CDC)
 public:
  HDC m_hDC = nullptr;
  HDC m_hAttribDC = nullptr;

  CDC() = default;
  ~CDC() override;
  operator HDC() const { return m_hDC; }
  HDC GetSafeHdc() const { return m_hDC; }
  BOOL Attach(HDC dc);
  HDC Detach();
  // A memory DC compatible with dc (or with the screen for null); deleted by the destructor.
  BOOL CreateCompatibleDC(CDC* dc);
  BOOL DeleteDC();
  // A wrapper that does not own the DC, kept until the next idle clean-up.
  static CDC* FromHandle(HDC dc);
  static void DeleteTempMap();

  // Selection returns the previous object so that it can be put back.
  CPen* SelectObject(CPen* pen);
  CBrush* SelectObject(CBrush* brush);
  CFont* SelectObject(CFont* font);
  CBitmap* SelectObject(CBitmap* bitmap);
  int SelectObject(CRgn* region);  // region kind, as SelectClipRgn
  CGdiObject* SelectStockObject(int index);
  int SelectClipRgn(CRgn* region);
  int SelectClipRgn(CRgn* region, int mode);
  int IntersectClipRect(int left, int top, int right, int bottom);
  int GetClipBox(LPRECT rect) const;
  int SaveDC();
  BOOL RestoreDC(int saved);

  COLORREF SetBkColor(COLORREF color);
  COLORREF GetBkColor() const;
  int SetBkMode(int mode);
  COLORREF SetTextColor(COLORREF color);
  COLORREF GetTextColor() const;
  int SetROP2(int mode);
  UINT SetTextAlign(UINT flags);

  CPoint MoveTo(int x, int y);
  CPoint MoveTo(POINT p) { return MoveTo(p.x, p.y); }
  BOOL LineTo(int x, int y);
  BOOL LineTo(POINT p) { return LineTo(p.x, p.y); }
  BOOL Rectangle(int left, int top, int right, int bottom);
  BOOL Rectangle(LPCRECT rect);
  BOOL Ellipse(int left, int top, int right, int bottom);
  BOOL Ellipse(LPCRECT rect);
  BOOL Polygon(const POINT* points, int count);
  BOOL Polyline(const POINT* points, int count);
  BOOL Arc(int l, int t, int r, int b, int x1, int y1, int x2, int y2);
  COLORREF SetPixel(int x, int y, COLORREF color);
  COLORREF GetPixel(int x, int y) const;

  void FillRect(LPCRECT rect, CBrush* brush);
  void FrameRect(LPCRECT rect, CBrush* brush);
  void FillSolidRect(LPCRECT rect, COLORREF color);
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
  void Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight);
  void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight);
  void DrawFocusRect(LPCRECT rect);
  BOOL DrawEdge(LPRECT rect, UINT edge, UINT flags);
  BOOL InvertRect(LPCRECT rect);

  BOOL TextOut(int x, int y, const wchar_t* text, int length);
  BOOL TextOut(int x, int y, const CString& text);
  BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, const wchar_t* text, UINT length,
                  const int* widths);
  int DrawText(const wchar_t* text, int length, LPRECT rect, UINT format);
  int DrawText(const CString& text, LPRECT rect, UINT format);
  CSize GetTextExtent(const wchar_t* text, int length) const;
  CSize GetTextExtent(const CString& text) const;
  BOOL GetTextMetrics(TEXTMETRICW* metrics) const;
  // DrawState of a bitmap, a text, or through a drawing callback.
  BOOL DrawState(CPoint pos, CSize size, HBITMAP bitmap, UINT flags, HBRUSH brush = nullptr);
  BOOL DrawState(CPoint pos, CSize size, CBitmap* bitmap, UINT flags, CBrush* brush = nullptr);
  BOOL DrawState(CPoint pos, CSize size, const wchar_t* text, UINT flags, BOOL prefixText = TRUE,
                 int length = 0, HBRUSH brush = nullptr);
  BOOL DrawState(CPoint pos, CSize size, const wchar_t* text, UINT flags, BOOL prefixText,
                 int length, CBrush* brush);

  BOOL BitBlt(int x, int y, int width, int height, CDC* source, int sx, int sy, DWORD rop);
  BOOL StretchBlt(int x, int y, int width, int height, CDC* source, int sx, int sy, int sw, int sh,
                  DWORD rop);
  BOOL PatBlt(int x, int y, int width, int height, DWORD rop);
  int GetDeviceCaps(int index) const;

 protected:
  // TRUE when the destructor must delete (memory DCs) or release (window DCs) the DC.
  bool m_bOwnsDC = false;
};

// BeginPaint/EndPaint for one WM_PAINT.
class ZV_MFC_API CPaintDC : public CDC {
  DECLARE_DYNAMIC(CPaintDC)
 public:
  explicit CPaintDC(CWnd* wnd);
  ~CPaintDC() override;
  PAINTSTRUCT m_ps;

 protected:
  HWND m_hWnd;
};

// GetDC/ReleaseDC of a window's client area.
class ZV_MFC_API CClientDC : public CDC {
  DECLARE_DYNAMIC(CClientDC)
 public:
  explicit CClientDC(CWnd* wnd);
  ~CClientDC() override;

 protected:
  HWND m_hWnd;
};

// GetWindowDC/ReleaseDC of a whole window, frame included.
class ZV_MFC_API CWindowDC : public CDC {
  DECLARE_DYNAMIC(CWindowDC)
 public:
  explicit CWindowDC(CWnd* wnd);
  ~CWindowDC() override;

 protected:
  HWND m_hWnd;
};
