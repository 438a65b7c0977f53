// GDI object wrappers: creation, deletion with the object, and the temporary wrappers of
// handles that belong to somebody else.
#include "afx_dc.h"
#include "afx_gdi.h"
#include "afx_module.h"
#include "temporary_wrappers.h"

// Wraps GDI pens, brushes, regions, bitmaps and fonts so that an owned handle is deleted with its
// object. The creating methods hand the new handle to CGdiObject::Attach, which first frees what
// the object held; the destructor and Attach both end in DeleteObject, where m_bOwnsHandle decides
// whether GDI really deletes. The FromHandle methods go through CGdiTempMap instead, whose
// wrappers are marked as not owning.
IMPLEMENT_DYNAMIC(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)

// One set of non-owning wrappers per wrapper type, so a handle value that GDI hands out
// again for another kind of object never comes back under the wrong type.
class CGdiTempMap {
 public:
  template <class T>
  static T* wrap(HGDIOBJ handle) {
    if (!handle) return nullptr;
    return wrappersOf<T>().wrap(handle, [](HGDIOBJ wrapped) {
      auto wrapper = std::make_unique<T>();
      wrapper->m_hObject = wrapped;
      // Without this the wrapper's destructor would delete a handle that belongs to somebody else.
      wrapper->m_bOwnsHandle = false;
      return wrapper;
    });
  }

  // A type newly used with wrap needs a line here as well, or the wrappers of its dead handles are
  // not dropped.
  static void dropDead() {
    dropDeadOf<CGdiObject>();
    dropDeadOf<CPen>();
    dropDeadOf<CBrush>();
    dropDeadOf<CRgn>();
    dropDeadOf<CBitmap>();
    dropDeadOf<CFont>();
  }

 private:
  template <class T>
  static TemporaryWrappers<HGDIOBJ, T>& wrappersOf() {
    // A static in a function template exists once per type, so CPen::FromHandle and
    // CGdiObject::FromHandle give different wrappers for the same handle.
    static TemporaryWrappers<HGDIOBJ, T> wrappers;
    return wrappers;
  }

  template <class T>
  static void dropDeadOf() {
    wrappersOf<T>().dropDead([](HGDIOBJ handle) { return ::GetObjectType(handle) != 0; });
  }
};

CGdiObject::~CGdiObject() {
  if (m_bOwnsHandle) DeleteObject();
}

BOOL CGdiObject::Attach(HGDIOBJ handle) {
  // Tested before the old object is freed: when a creating call fails and passes null, the object
  // keeps what it had and the caller gets FALSE.
  if (!handle) return FALSE;
  DeleteObject();
  m_hObject = handle;
  return TRUE;
}

// Leaves m_bOwnsHandle as it is, which DeleteObject relies on when it reads the flag after
// detaching. The caller has to delete the returned handle if it was owned.
HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ handle = m_hObject;
  m_hObject = nullptr;
  return handle;
}

BOOL CGdiObject::DeleteObject() {
  if (!m_hObject) return FALSE;
  HGDIOBJ handle = Detach();
  // FALSE for a handle that is not owned means only that GDI deleted nothing; the object is empty
  // all the same.
  return m_bOwnsHandle ? ::DeleteObject(handle) : FALSE;
}

int CGdiObject::GetObject(int size, void* out) const {
  return m_hObject ? ::GetObjectW(m_hObject, size, out) : 0;
}

BOOL CGdiObject::CreateStockObject(int index) {
  // GDI ignores the deletion of a stock object, so owning one is harmless.
  return Attach(::GetStockObject(index));
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ handle) { return CGdiTempMap::wrap<CGdiObject>(handle); }
void CGdiObject::DeleteTempMap() { CGdiTempMap::dropDead(); }

CPen::CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
BOOL CPen::CreatePen(int style, int width, COLORREF color) {
  return Attach(::CreatePen(style, width, color));
}
CPen* CPen::FromHandle(HPEN handle) { return CGdiTempMap::wrap<CPen>(handle); }

CBrush::CBrush(COLORREF color) { CreateSolidBrush(color); }
BOOL CBrush::CreateSolidBrush(COLORREF color) { return Attach(::CreateSolidBrush(color)); }
BOOL CBrush::CreateSysColorBrush(int index) { return Attach(::GetSysColorBrush(index)); }
BOOL CBrush::CreatePatternBrush(HBITMAP bitmap) { return Attach(::CreatePatternBrush(bitmap)); }
CBrush* CBrush::FromHandle(HBRUSH handle) { return CGdiTempMap::wrap<CBrush>(handle); }

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom) {
  return Attach(::CreateRectRgn(left, top, right, bottom));
}
BOOL CRgn::CreateRectRgnIndirect(LPCRECT rect) { return Attach(::CreateRectRgnIndirect(rect)); }
BOOL CRgn::CreateEllipticRgn(int left, int top, int right, int bottom) {
  return Attach(::CreateEllipticRgn(left, top, right, bottom));
}
BOOL CRgn::CreatePolygonRgn(const POINT* points, int count, int fillMode) {
  return Attach(::CreatePolygonRgn(points, count, fillMode));
}

// GDI writes the result into an existing region, so this object must already hold one, for
// instance an empty one from CreateRectRgn(0, 0, 0, 0). The second source may be null only for
// RGN_COPY.
int CRgn::CombineRgn(const CRgn* a, const CRgn* b, int mode) {
  return ::CombineRgn((HRGN)m_hObject, a ? (HRGN)a->m_hObject : nullptr,
                      b ? (HRGN)b->m_hObject : nullptr, mode);
}

BOOL CRgn::PtInRegion(int x, int y) const { return ::PtInRegion((HRGN)m_hObject, x, y); }
CRgn* CRgn::FromHandle(HRGN handle) { return CGdiTempMap::wrap<CRgn>(handle); }

BOOL CBitmap::LoadBitmap(UINT id) {
  const wchar_t* name = MAKEINTRESOURCEW(id);
  HINSTANCE owner = AfxFindResourceHandle(name, (LPCWSTR)RT_BITMAP);
  return owner ? Attach(::LoadBitmapW(owner, name)) : FALSE;
}

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel,
                           const void* bits) {
  return Attach(::CreateBitmap(width, height, planes, bitsPerPixel, bits));
}

// The DC decides the colour format. A fresh memory DC holds a monochrome bitmap and would yield a
// monochrome one, so callers pass the DC of a window or the screen.
BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height) {
  return Attach(::CreateCompatibleBitmap(dc ? dc->m_hDC : nullptr, width, height));
}

BOOL CBitmap::CreateTopDownDIBSection(int width, int height, DWORD** pixels) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  // A negative height puts the top row first in memory. With 32 bits per pixel the rows have no
  // padding, so pixel (x, y) is at y * width + x: at width 4, pixel (1, 2) is element 9.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  // The pixel memory belongs to the bitmap and goes with it. On failure the caller's pointer is
  // left untouched.
  if (!Attach(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0))) return FALSE;
  *pixels = static_cast<DWORD*>(bits);
  return TRUE;
}

int CBitmap::GetBitmap(BITMAP* out) const { return GetObject(sizeof(BITMAP), out); }
CBitmap* CBitmap::FromHandle(HBITMAP handle) { return CGdiTempMap::wrap<CBitmap>(handle); }

BOOL CFont::CreateFontIndirect(const LOGFONTW* font) { return Attach(::CreateFontIndirectW(font)); }

BOOL CFont::CreatePointFont(int tenthsOfPoint, const wchar_t* face) {
  LOGFONTW font = {};
  HDC screen = ::GetDC(nullptr);
  // A point is 1/72 inch, so tenths of a point are divided by 720: 120 tenths at 96 pixels per
  // inch give 16. The minus sign asks for the height of the characters rather than of the cell,
  // which includes internal leading.
  font.lfHeight = -::MulDiv(tenthsOfPoint, ::GetDeviceCaps(screen, LOGPIXELSY), 720);
  ::ReleaseDC(nullptr, screen);
  font.lfCharSet = DEFAULT_CHARSET;
  // Cuts a longer name to LF_FACESIZE - 1 characters and still ends it with a null.
  if (face) lstrcpynW(font.lfFaceName, face, LF_FACESIZE);
  return CreateFontIndirect(&font);
}

CFont* CFont::FromHandle(HFONT handle) { return CGdiTempMap::wrap<CFont>(handle); }
