// CKwUiOwnerDrawButton: the image prepared from its rows, and the button drawn in its state.
#include "zvui_buttons.h"

#include <vector>

IMPLEMENT_DYNAMIC(CKwUiOwnerDrawButton, CButton)

BEGIN_MESSAGE_MAP(CKwUiOwnerDrawButton, CButton)
  ON_WM_DRAWITEM_REFLECT()  // void DrawItem(LPDRAWITEMSTRUCT item)
END_MESSAGE_MAP()

namespace {

COLORREF imageColour(char code, COLORREF background) {
  switch (code) {
    case '#':
      return RGB(0, 0, 0);
    case 'w':
      return RGB(255, 255, 255);
    case 'r':
      return RGB(192, 0, 0);
    case 'b':
      return RGB(0, 0, 192);
    default:
      return background;
  }
}

// The rows' image handed to a 32-bit bitmap as it is made. On Wine a screen-compatible bitmap
// asks the server about the display, every pixel set on its own is a call into the graphics
// driver, and a DIB section is a memory mapping of its own, made and unmade with each button.
BOOL buildImage(CBitmap& image, const ZvUiButtonImage& rows, COLORREF background) {
  image.DeleteObject();
  std::vector<DWORD> pixels;
  pixels.reserve(static_cast<size_t>(rows.width) * rows.height);
  for (int y = 0; y < rows.height; ++y)
    for (int x = 0; x < rows.width; ++x) {
      const COLORREF colour = imageColour(rows.rows[y][x], background);
      pixels.push_back(GetBValue(colour) | (GetGValue(colour) << 8) | (GetRValue(colour) << 16));
    }
  return image.CreateBitmap(rows.width, rows.height, 1, 32, pixels.data());
}

}  // namespace

BOOL CKwUiOwnerDrawButton::AutoLoad() {
  if (!m_hWnd) return FALSE;
  ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
  const ZvUiButtonImage rows = StandardImage();
  if (!buildImage(m_image, rows, ::GetSysColor(COLOR_BTNFACE)) ||
      !buildImage(m_disabledImage, rows, RGB(255, 255, 255))) {
    m_imageSize = CSize();
    return FALSE;
  }
  m_imageSize = CSize(rows.width, rows.height);
  Invalidate();
  return TRUE;
}

void CKwUiOwnerDrawButton::DrawItem(LPDRAWITEMSTRUCT item) {
  CDC dc;
  dc.Attach(item->hDC);
  const CRect rect(item->rcItem);
  const BOOL disabled = (item->itemState & ODS_DISABLED) != 0;
  const BOOL pushed = (item->itemState & ODS_SELECTED) != 0 && !disabled;
  dc.FillSolidRect(&rect, ::GetSysColor(COLOR_BTNFACE));
  DrawFrame(dc, rect, pushed);
  DrawContent(dc, rect, pushed, disabled);
  if ((item->itemState & ODS_FOCUS) && !(item->itemState & ODS_NOFOCUSRECT)) {
    CRect focus = rect;
    focus.DeflateRect(kFocusInset, kFocusInset);
    dc.DrawFocusRect(&focus);
  }
  dc.Detach();
}

void CKwUiOwnerDrawButton::DrawFrame(CDC& dc, CRect rect, BOOL pushed) const {
  if (pushed) {
    // A flat shadow ring: the face seems pressed below the dialog.
    dc.Draw3dRect(&rect, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNSHADOW));
    return;
  }
  dc.Draw3dRect(&rect, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_3DDKSHADOW));
  rect.DeflateRect(1, 1);
  dc.Draw3dRect(&rect, ::GetSysColor(COLOR_3DLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
}

void CKwUiOwnerDrawButton::DrawContent(CDC& dc, const CRect& rect, BOOL pushed, BOOL disabled) {
  CString caption;
  CSize captionSize;
  if (DrawsCaption()) {
    GetWindowText(caption);
    CRect measured(0, 0, 0, 0);
    if (!caption.IsEmpty()) dc.DrawText(caption, &measured, DT_CALCRECT | DT_SINGLELINE);
    captionSize = measured.Size();
  }
  const int gap = captionSize.cx > 0 ? kCaptionGap : 0;
  const int blockWidth = m_imageSize.cx + gap + captionSize.cx;
  // Pressed content moves one pixel down and right, as the frame sinks.
  const int shift = pushed ? 1 : 0;
  const int left = rect.left + (rect.Width() - blockWidth) / 2 + shift;
  const CPoint imageAt(left, rect.top + (rect.Height() - m_imageSize.cy) / 2 + shift);
  if (m_imageSize.cx > 0) {
    if (disabled) {
      dc.DrawState(imageAt, m_imageSize, &m_disabledImage, DSS_DISABLED);
    } else {
      dc.DrawState(imageAt, m_imageSize, &m_image, DSS_NORMAL);
    }
  }
  if (captionSize.cx > 0) {
    const CPoint textAt(left + m_imageSize.cx + gap,
                        rect.top + (rect.Height() - captionSize.cy) / 2 + shift);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(::GetSysColor(COLOR_BTNTEXT));
    dc.DrawState(textAt, CSize(0, 0), caption, disabled ? DSS_DISABLED : DSS_NORMAL, TRUE, 0,
                 (HBRUSH) nullptr);
  }
}
