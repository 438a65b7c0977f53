// Device contexts: ownership of memory, paint, client and window DCs, and the drawing
// calls passed through to GDI.
#include "afx_dc.h"
#include "afx_wnd.h"
#include "temporary_wrappers.h"

// Wraps a GDI device context handle and passes drawing calls on to it. Drawing and most settings
// go through m_hDC, while text measuring and device capabilities ask m_hAttribDC; Attach and
// Detach set the two together. How a DC ends depends on how it was obtained: a memory DC is marked
// by m_bOwnsDC and deleted by the CDC destructor, while paint, client and window DCs are given
// back by their own destructors, which detach the handle so that the base has nothing left to do.
// Wrappers made by FromHandle own nothing.
IMPLEMENT_DYNAMIC(CDC, CObject)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CDC)

class CDCTempMap {
 public:
  static TemporaryWrappers<HDC, CDC>& wrappers() {
    static TemporaryWrappers<HDC, CDC> dcs;
    return dcs;
  }
};

CDC::~CDC() {
  if (m_bOwnsDC) DeleteDC();
}

BOOL CDC::Attach(HDC dc) {
  // A second handle is refused rather than replacing the first, which would otherwise be lost
  // without being released. Ownership is not touched here; CreateCompatibleDC claims it
  // afterwards.
  if (!dc || m_hDC) return FALSE;
  m_hDC = m_hAttribDC = dc;
  return TRUE;
}

HDC CDC::Detach() {
  HDC dc = m_hDC;
  m_hDC = m_hAttribDC = nullptr;
  // The caller now answers for the handle, and a DC attached later must not inherit the ownership
  // of this one.
  m_bOwnsDC = false;
  return dc;
}

BOOL CDC::CreateCompatibleDC(CDC* dc) {
  // Checked before GDI is asked: a DC created first and then refused by Attach would have no owner
  // to delete it.
  if (m_hDC) return FALSE;
  if (!Attach(::CreateCompatibleDC(dc ? dc->m_hDC : nullptr))) return FALSE;
  m_bOwnsDC = true;
  return TRUE;
}

BOOL CDC::DeleteDC() {
  if (!m_hDC) return FALSE;
  // Detach clears the flag, so it is read first. A DC that is not owned is only let go, and the
  // answer is FALSE although the object is empty afterwards.
  bool owned = m_bOwnsDC;
  HDC dc = Detach();
  return owned ? ::DeleteDC(dc) : FALSE;
}

CDC* CDC::FromHandle(HDC dc) {
  if (!dc) return nullptr;
  return CDCTempMap::wrappers().wrap(dc, [](HDC wrapped) {
    auto wrapper = std::make_unique<CDC>();
    wrapper->Attach(wrapped);  // attached, not owned: the destructor leaves the DC alone
    return wrapper;
  });
}

void CDC::DeleteTempMap() {
  // The test answers whether GDI still knows the handle; GetObjectType gives 0 for one that is
  // gone. The modal loop of CDialog calls this when its message queue is empty.
  CDCTempMap::wrappers().dropDead([](HDC dc) { return ::GetObjectType(dc) != 0; });
}

// Returns a non-owning wrapper of the pen selected before, or null when the selection fails.
// Callers select that pen back before the new one is destroyed, since GDI does not delete a pen
// still selected into a DC. The argument must not be null; the same holds for the brush, font and
// bitmap forms.
CPen* CDC::SelectObject(CPen* pen) {
  return CPen::FromHandle((HPEN)::SelectObject(m_hDC, pen->m_hObject));
}
CBrush* CDC::SelectObject(CBrush* brush) {
  return CBrush::FromHandle((HBRUSH)::SelectObject(m_hDC, brush->m_hObject));
}
CFont* CDC::SelectObject(CFont* font) {
  return CFont::FromHandle((HFONT)::SelectObject(m_hDC, font->m_hObject));
}
CBitmap* CDC::SelectObject(CBitmap* bitmap) {
  return CBitmap::FromHandle((HBITMAP)::SelectObject(m_hDC, bitmap->m_hObject));
}
// GDI clips with a copy of the region, so there is no former object to give back: the result is
// the kind of the clipping region, and the caller may delete its region at once.
int CDC::SelectObject(CRgn* region) { return SelectClipRgn(region); }
// The index decides whether a pen, brush or font is selected, so the former object comes back
// under the general type.
CGdiObject* CDC::SelectStockObject(int index) {
  return CGdiObject::FromHandle(::SelectObject(m_hDC, ::GetStockObject(index)));
}
int CDC::SelectClipRgn(CRgn* region) {
  // A null region removes the clipping altogether.
  return ::SelectClipRgn(m_hDC, region ? (HRGN)region->m_hObject : nullptr);
}
int CDC::SelectClipRgn(CRgn* region, int mode) {
  // GDI accepts a null region here only with RGN_COPY, which resets the clipping.
  return ::ExtSelectClipRgn(m_hDC, region ? (HRGN)region->m_hObject : nullptr, mode);
}
int CDC::IntersectClipRect(int left, int top, int right, int bottom) {
  return ::IntersectClipRect(m_hDC, left, top, right, bottom);
}
int CDC::GetClipBox(LPRECT rect) const { return ::GetClipBox(m_hDC, rect); }
int CDC::SaveDC() { return ::SaveDC(m_hDC); }
// A positive number is a level returned by SaveDC; a negative one counts back from the present, so
// -1 undoes the latest SaveDC. Levels saved after the restored one are dropped.
BOOL CDC::RestoreDC(int saved) { return ::RestoreDC(m_hDC, saved); }

COLORREF CDC::SetBkColor(COLORREF color) { return ::SetBkColor(m_hDC, color); }
COLORREF CDC::GetBkColor() const { return ::GetBkColor(m_hDC); }
int CDC::SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
COLORREF CDC::SetTextColor(COLORREF color) { return ::SetTextColor(m_hDC, color); }
COLORREF CDC::GetTextColor() const { return ::GetTextColor(m_hDC); }
int CDC::SetROP2(int mode) { return ::SetROP2(m_hDC, mode); }
UINT CDC::SetTextAlign(UINT flags) { return ::SetTextAlign(m_hDC, flags); }

CPoint CDC::MoveTo(int x, int y) {
  // Zeroed so that a failed move returns (0, 0) and not stray values.
  POINT previous = {};
  ::MoveToEx(m_hDC, x, y, &previous);
  return CPoint(previous);
}

BOOL CDC::LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
BOOL CDC::Rectangle(int left, int top, int right, int bottom) {
  return ::Rectangle(m_hDC, left, top, right, bottom);
}
BOOL CDC::Rectangle(LPCRECT r) { return Rectangle(r->left, r->top, r->right, r->bottom); }
BOOL CDC::Ellipse(int left, int top, int right, int bottom) {
  return ::Ellipse(m_hDC, left, top, right, bottom);
}
BOOL CDC::Ellipse(LPCRECT r) { return Ellipse(r->left, r->top, r->right, r->bottom); }
BOOL CDC::Polygon(const POINT* points, int count) { return ::Polygon(m_hDC, points, count); }
BOOL CDC::Polyline(const POINT* points, int count) { return ::Polyline(m_hDC, points, count); }
BOOL CDC::Arc(int l, int t, int r, int b, int x1, int y1, int x2, int y2) {
  return ::Arc(m_hDC, l, t, r, b, x1, y1, x2, y2);
}
COLORREF CDC::SetPixel(int x, int y, COLORREF color) { return ::SetPixel(m_hDC, x, y, color); }
COLORREF CDC::GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }

void CDC::FillRect(LPCRECT rect, CBrush* brush) {
  ::FillRect(m_hDC, rect, brush ? (HBRUSH)brush->m_hObject : nullptr);
}
void CDC::FrameRect(LPCRECT rect, CBrush* brush) {
  ::FrameRect(m_hDC, rect, brush ? (HBRUSH)brush->m_hObject : nullptr);
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF color) {
  // Opaque text output fills without creating a brush.
  COLORREF previous = ::SetBkColor(m_hDC, color);
  ::ExtTextOutW(m_hDC, 0, 0, ETO_OPAQUE, rect, nullptr, 0, nullptr);
  ::SetBkColor(m_hDC, previous);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
  // The right and bottom edges are not filled: x = 10 with cx = 5 gives the edges 10 and 15 and
  // fills columns 10 to 14.
  RECT r = {x, y, x + cx, y + cy};
  FillSolidRect(&r, color);
}

void CDC::Draw3dRect(LPCRECT r, COLORREF topLeft, COLORREF bottomRight) {
  Draw3dRect(r->left, r->top, r->right - r->left, r->bottom - r->top, topLeft, bottomRight);
}

// Draws a frame one pixel thick as four filled strips. With x = 0, y = 0, cx = 10, cy = 6 the top
// strip covers columns 0 to 8 and the left one rows 0 to 4, which leaves the top right and bottom
// left corners to the second colour. The other two strips start at the outer edge and have a size
// of -1: the right one runs from 10 back to 9, the bottom one from 6 back to 5.
void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight) {
  FillSolidRect(x, y, cx - 1, 1, topLeft);
  FillSolidRect(x, y, 1, cy - 1, topLeft);
  FillSolidRect(x + cx, y, -1, cy, bottomRight);
  FillSolidRect(x, y + cy, cx, -1, bottomRight);
}

void CDC::DrawFocusRect(LPCRECT rect) { ::DrawFocusRect(m_hDC, rect); }
BOOL CDC::DrawEdge(LPRECT rect, UINT edge, UINT flags) {
  return ::DrawEdge(m_hDC, rect, edge, flags);
}
BOOL CDC::InvertRect(LPCRECT rect) { return ::InvertRect(m_hDC, rect); }

BOOL CDC::TextOut(int x, int y, const wchar_t* text, int length) {
  return ::TextOutW(m_hDC, x, y, text, length);
}
BOOL CDC::TextOut(int x, int y, const CString& text) {
  return TextOut(x, y, text, text.GetLength());
}

BOOL CDC::ExtTextOut(int x, int y, UINT options, LPCRECT rect, const wchar_t* text, UINT length,
                     const int* widths) {
  return ::ExtTextOutW(m_hDC, x, y, options, rect, text, length, widths);
}

int CDC::DrawText(const wchar_t* text, int length, LPRECT rect, UINT format) {
  return ::DrawTextW(m_hDC, text, length, rect, format);
}
int CDC::DrawText(const CString& text, LPRECT rect, UINT format) {
  return DrawText(text, text.GetLength(), rect, format);
}

CSize CDC::GetTextExtent(const wchar_t* text, int length) const {
  // Stays zero when the measuring fails, so the caller gets an empty size.
  SIZE size = {};
  ::GetTextExtentPoint32W(m_hAttribDC, text, length, &size);
  return CSize(size);
}

CSize CDC::GetTextExtent(const CString& text) const {
  return GetTextExtent(text, text.GetLength());
}
BOOL CDC::GetTextMetrics(TEXTMETRICW* metrics) const {
  return ::GetTextMetricsW(m_hAttribDC, metrics);
}

BOOL CDC::DrawState(CPoint pos, CSize size, HBITMAP bitmap, UINT flags, HBRUSH brush) {
  return ::DrawStateW(m_hDC, brush, nullptr, (LPARAM)bitmap, 0, pos.x, pos.y, size.cx, size.cy,
                      flags | DST_BITMAP);
}

BOOL CDC::DrawState(CPoint pos, CSize size, CBitmap* bitmap, UINT flags, CBrush* brush) {
  return DrawState(pos, size, bitmap ? (HBITMAP)bitmap->m_hObject : nullptr, flags,
                   brush ? (HBRUSH)brush->m_hObject : nullptr);
}

BOOL CDC::DrawState(CPoint pos, CSize size, const wchar_t* text, UINT flags, BOOL prefixText,
                    int length, HBRUSH brush) {
  // With DST_PREFIXTEXT an ampersand underlines the next character; with DST_TEXT it is drawn as
  // it stands. A length of 0 lets the system count a null-terminated text.
  UINT kind = prefixText ? DST_PREFIXTEXT : DST_TEXT;
  return ::DrawStateW(m_hDC, brush, nullptr, (LPARAM)text, (WPARAM)length, pos.x, pos.y, size.cx,
                      size.cy, flags | kind);
}

BOOL CDC::DrawState(CPoint pos, CSize size, const wchar_t* text, UINT flags, BOOL prefixText,
                    int length, CBrush* brush) {
  return DrawState(pos, size, text, flags, prefixText, length,
                   brush ? (HBRUSH)brush->m_hObject : nullptr);
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int sx, int sy, DWORD rop) {
  // A null source suits raster operations that read none, such as BLACKNESS.
  return ::BitBlt(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, sx, sy, rop);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int sx, int sy, int sw,
                     int sh, DWORD rop) {
  return ::StretchBlt(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, sx, sy, sw, sh,
                      rop);
}

BOOL CDC::PatBlt(int x, int y, int width, int height, DWORD rop) {
  return ::PatBlt(m_hDC, x, y, width, height, rop);
}
int CDC::GetDeviceCaps(int index) const { return ::GetDeviceCaps(m_hAttribDC, index); }

// The window must not be null here, unlike for the two classes below. BeginPaint also validates
// the update region, so this object belongs in the handling of WM_PAINT. The handle is kept
// because EndPaint needs the same window and the same m_ps.
CPaintDC::CPaintDC(CWnd* wnd) : m_ps(), m_hWnd(wnd->m_hWnd) { Attach(::BeginPaint(m_hWnd, &m_ps)); }

CPaintDC::~CPaintDC() {
  ::EndPaint(m_hWnd, &m_ps);
  Detach();
}

// Without a window, GetDC(nullptr) gives the DC of the whole screen.
CClientDC::CClientDC(CWnd* wnd) : m_hWnd(wnd ? wnd->m_hWnd : nullptr) { Attach(::GetDC(m_hWnd)); }

// The window handle was stored at construction, so the release names the window the DC came from
// even if the CWnd has been detached since.
CClientDC::~CClientDC() { ::ReleaseDC(m_hWnd, Detach()); }

CWindowDC::CWindowDC(CWnd* wnd) : m_hWnd(wnd ? wnd->m_hWnd : nullptr) {
  Attach(::GetWindowDC(m_hWnd));
}

CWindowDC::~CWindowDC() { ::ReleaseDC(m_hWnd, Detach()); }
