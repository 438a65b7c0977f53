// CIconButton: the owner-drawn More and Less buttons of the polar page.
#include "icon_button.h"

namespace zvarray {

namespace {

// Gap between a text label and the picture after it.
constexpr int kLabelGap = 5;
// The label and the picture lie inside the item by these margins, and move this far right
// and down while the button is pushed.
constexpr int kContentInsetX = 2;
constexpr int kContentInsetY = 4;
constexpr int kPushedShift = 1;

// One strip in the DC's current background colour, as ExtTextOut fills without a brush.
void fillStrip(CDC& dc, int left, int top, int right, int bottom) {
  const CRect strip(left, top, right, bottom);
  dc.ExtTextOut(0, 0, ETO_OPAQUE, &strip, nullptr, 0, nullptr);
}

// The four one-pixel edges of r in the given colour.
void fillOutline(CDC& dc, const CRect& r, COLORREF color) {
  dc.SetBkColor(color);
  fillStrip(dc, r.left, r.top, r.right - 1, r.top + 1);
  fillStrip(dc, r.left, r.top, r.left + 1, r.bottom - 1);
  fillStrip(dc, r.left, r.bottom - 1, r.right, r.bottom);
  fillStrip(dc, r.right - 1, r.top, r.right, r.bottom);
}

// A flat outline in the shadow colour.
void DrawPushedFrame(CDC& dc, const CRect& r) {
  const COLORREF previous = dc.GetBkColor();
  fillOutline(dc, r, ::GetSysColor(COLOR_BTNSHADOW));
  dc.SetBkColor(previous);
}

// Light top and left, dark bottom and right, with a shadow line inside the dark edges.
void DrawRaisedFrame(CDC& dc, const CRect& r) {
  const COLORREF previous = dc.GetBkColor();
  dc.SetBkColor(::GetSysColor(COLOR_BTNHIGHLIGHT));
  fillStrip(dc, r.left, r.top, r.right - 1, r.top + 1);
  fillStrip(dc, r.left, r.top, r.left + 1, r.bottom - 1);
  dc.SetBkColor(::GetSysColor(COLOR_3DDKSHADOW));
  fillStrip(dc, r.left, r.bottom - 1, r.right, r.bottom);
  fillStrip(dc, r.right - 1, r.top, r.right, r.bottom);
  dc.SetBkColor(::GetSysColor(COLOR_BTNSHADOW));
  fillStrip(dc, r.left + 1, r.bottom - 2, r.right - 2, r.bottom - 1);
  fillStrip(dc, r.right - 2, r.top + 1, r.right - 1, r.bottom - 1);
  dc.SetBkColor(previous);
}

int measuredTextWidth(CDC& dc, const CString& text) {
  if (text.IsEmpty()) return 0;
  CRect measure(0, 0, 0, 0);
  dc.DrawText(text, &measure, DT_CALCRECT);
  return measure.Width();
}

}  // namespace

BEGIN_MESSAGE_MAP(CIconButton, CButton)
  ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

CIconButton::~CIconButton() {
  normalBitmap.DeleteObject();
  disabledBitmap.DeleteObject();
}

void CIconButton::PreSubclassWindow() { ModifyStyle(0, BS_OWNERDRAW); }

// The default double-click handling is left out, so the second click is a press of its own.
void CIconButton::OnLButtonDblClk(UINT flags, CPoint point) {
  SendMessage(WM_LBUTTONDOWN, flags, MAKELPARAM(point.x, point.y));
}

void CIconButton::DrawItem(LPDRAWITEMSTRUCT item) {
  CDC& dc = *CDC::FromHandle(item->hDC);
  const bool pushed = (item->itemState & ODS_SELECTED) != 0;
  const bool disabled = (item->itemState & ODS_DISABLED) != 0;
  const bool focused = (item->itemState & ODS_FOCUS) != 0;
  CString text;
  GetWindowText(text);

  CRect rc(item->rcItem);
  if (focused) {
    const COLORREF previous = dc.GetBkColor();
    dc.Draw3dRect(&rc, RGB(0, 0, 0), RGB(0, 0, 0));
    rc.DeflateRect(1, 1);
    dc.SetBkColor(previous);
  }
  if (pushed) {
    DrawPushedFrame(dc, rc);
    rc.DeflateRect(1, 1);
  } else {
    DrawRaisedFrame(dc, rc);
    rc.left += 1;
    rc.top += 1;
    rc.right -= 2;
    rc.bottom -= 2;
  }
  dc.ExtTextOut(0, 0, ETO_OPAQUE, &rc, nullptr, 0, nullptr);

  CRect content(item->rcItem);
  content.DeflateRect(kContentInsetX, kContentInsetY);
  const int textWidth = measuredTextWidth(dc, text);
  const int gap = text.IsEmpty() ? 0 : kLabelGap;
  const int indent = (content.Width() - (textWidth + gap + bitmapWidth)) / 2;
  if (indent >= 1) content.left += indent;
  const int shift = pushed ? kPushedShift : 0;
  if (!text.IsEmpty()) {
    dc.DrawState(CPoint(content.left + shift, content.top + shift), CSize(0, 0), text,
                 disabled ? DSS_DISABLED : DSS_NORMAL, TRUE, 0, static_cast<HBRUSH>(nullptr));
  }
  if (textWidth > 0) content.left += textWidth + kLabelGap;

  // One pixel above the content's middle while released.
  const int y =
      item->rcItem.top + kContentInsetY - 1 + (content.bottom - bitmapHeight - content.top) / 2;
  const CSize size(bitmapWidth, bitmapHeight);
  if (disabled) {
    dc.DrawState(CPoint(content.left, y), size, &disabledBitmap, DSS_DISABLED);
  } else {
    dc.DrawState(CPoint(content.left + shift, y + shift), size, &normalBitmap, DSS_NORMAL);
  }

  if (focused) {
    rc.left += 2;
    rc.top += 2;
    rc.right -= 1;
    rc.bottom -= 1;
    dc.DrawFocusRect(&rc);
  }
}

}  // namespace zvarray
