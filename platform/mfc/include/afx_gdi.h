// GDI object wrappers that own their handles and delete them when they go out of scope.
#pragma once
#include "afx_object.h"
#include <windows.h>
#include <commctrl.h>

class ZV_MFC_API CGdiObject : public CObject {
  DECLARE_DYNAMIC(CGdiObject)
 public:
  HGDIOBJ m_hObject = nullptr;

  CGdiObject() = default;
  ~CGdiObject() override;
  operator HGDIOBJ() const { return m_hObject; }
  HGDIOBJ GetSafeHandle() const { return m_hObject; }
  BOOL Attach(HGDIOBJ handle);
  HGDIOBJ Detach();
  // Deletes the handle now (the destructor does the same); TRUE when one was deleted.
  BOOL DeleteObject();
  int GetObject(int size, void* out) const;
  BOOL CreateStockObject(int index);
  // A wrapper that does not own the handle (for an object selected out of a DC); it lives
  // until its handle is no longer a GDI object and the next idle clean-up runs.
  static CGdiObject* FromHandle(HGDIOBJ handle);
  static void DeleteTempMap();

 protected:
  // Temporary wrappers never delete what they wrap.
  bool m_bOwnsHandle = true;
  friend class CGdiTempMap;
};

class ZV_MFC_API CPen : public CGdiObject {
  DECLARE_DYNAMIC(CPen)
 public:
  CPen() = default;
  CPen(int style, int width, COLORREF color);
  BOOL CreatePen(int style, int width, COLORREF color);
  operator HPEN() const { return (HPEN)m_hObject; }
  static CPen* FromHandle(HPEN handle);
};

class ZV_MFC_API CBrush : public CGdiObject {
  DECLARE_DYNAMIC(CBrush)
 public:
  CBrush() = default;
  explicit CBrush(COLORREF color);
  BOOL CreateSolidBrush(COLORREF color);
  BOOL CreateSysColorBrush(int index);
  BOOL CreatePatternBrush(HBITMAP bitmap);
  operator HBRUSH() const { return (HBRUSH)m_hObject; }
  static CBrush* FromHandle(HBRUSH handle);
};

class ZV_MFC_API CRgn : public CGdiObject {
  DECLARE_DYNAMIC(CRgn)
 public:
  CRgn() = default;
  BOOL CreateRectRgn(int left, int top, int right, int bottom);
  BOOL CreateRectRgnIndirect(LPCRECT rect);
  BOOL CreateEllipticRgn(int left, int top, int right, int bottom);
  BOOL CreatePolygonRgn(const POINT* points, int count, int fillMode);
  int CombineRgn(const CRgn* a, const CRgn* b, int mode);
  BOOL PtInRegion(int x, int y) const;
  operator HRGN() const { return (HRGN)m_hObject; }
  static CRgn* FromHandle(HRGN handle);
};

class ZV_MFC_API CBitmap : public CGdiObject {
  DECLARE_DYNAMIC(CBitmap)
 public:
  CBitmap() = default;
  // From the current resource handle, then the extension modules' resources.
  BOOL LoadBitmap(UINT id);
  // The same with the standard button colours mapped to the system's.
  BOOL LoadMappedBitmap(UINT id, UINT flags = 0, LPCOLORMAP map = nullptr, int mapSize = 0);
  BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
  BOOL CreateCompatibleBitmap(class CDC* dc, int width, int height);
  // A 32-bit DIB section, top row first; *pixels points at its width * height pixels
  // (0x00RRGGBB) for the caller to write. Selectable into a DC of any format.
  BOOL CreateTopDownDIBSection(int width, int height, DWORD** pixels);
  int GetBitmap(BITMAP* out) const;
  operator HBITMAP() const { return (HBITMAP)m_hObject; }
  static CBitmap* FromHandle(HBITMAP handle);
};

class ZV_MFC_API CFont : public CGdiObject {
  DECLARE_DYNAMIC(CFont)
 public:
  CFont() = default;
  BOOL CreateFontIndirect(const LOGFONTW* font);
  BOOL CreatePointFont(int tenthsOfPoint, const wchar_t* face);
  operator HFONT() const { return (HFONT)m_hObject; }
  static CFont* FromHandle(HFONT handle);
};
