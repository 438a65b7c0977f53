// CPreviewWnd's polar schematic: a grey circle, a cross at its centre and one box per item
// around it, the first in black where the base point lies from the centre.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "count_text.h"
#include "preview_pane.h"
#include "schematic_geometry.h"
#include "zvcore_variables.h"

namespace zvarray {

namespace {

constexpr COLORREF kCircleColor = RGB(196, 196, 196);
constexpr COLORREF kCenterMarkColor = RGB(0, 0, 0);
constexpr double kFullTurn = 2 * std::numbers::pi;
// The circle keeps this many item widths from each side of the client.
constexpr int kCircleInsetItems = 2;
// The centre mark's arms reach this far from the centre each way.
constexpr int kCenterMarkArm = 3;

// The client less the item widths all round, then made square with the height as its side,
// centred across. A tall pane gives a square wider than the pane.
void squareForCircle(CRect& r, int itemWidth) {
  r.InflateRect(-kCircleInsetItems * itemWidth, -kCircleInsetItems * itemWidth);
  const int width = r.Width();
  const int height = r.Height();
  r.right = r.left + height;
  r.OffsetRect((width - height) / 2, 0);
}

// No brush is chosen: the inside takes the paint DC's own white brush, on the white card.
void drawCircle(CDC& dc, const CRect& square) {
  CPen pen(PS_SOLID, 1, kCircleColor);
  if (!pen.GetSafeHandle()) return;
  CPen* previous = dc.SelectObject(&pen);
  dc.Ellipse(square.left, square.top, square.right, square.bottom);
  dc.SelectObject(previous);
}

}  // namespace

void CPreviewWnd::DrawPolarSchematic(CDC& dc, CRect& client) {
  CRgn clip;
  if (!clipToCard(dc, clip, client)) return;
  squareForCircle(client, itemWidth);
  drawCircle(dc, client);
  const int radius = client.Width() / 2;
  const int cx = client.left + radius;
  const int cy = client.top + client.Height() / 2;
  DrawCenterMark(dc, cx, cy);
  DrawItems(dc, cx, cy, radius);
}

void CPreviewWnd::DrawCenterMark(CDC& dc, int x, int y) {
  CPen pen(PS_SOLID, 1, kCenterMarkColor);
  if (!pen.GetSafeHandle()) return;
  CPen* previous = dc.SelectObject(&pen);
  // LineTo stops short of its end point, hence the one more pixel.
  dc.MoveTo(x - kCenterMarkArm, y);
  dc.LineTo(x + kCenterMarkArm + 1, y);
  dc.MoveTo(x, y - kCenterMarkArm);
  dc.LineTo(x, y + kCenterMarkArm + 1);
  dc.SelectObject(previous);
}

void CPreviewWnd::DrawItems(CDC& dc, int cx, int cy, int radius) {
  // A count derived from a tiny angle between items can run into the millions; no more
  // items are drawn than the dialog accepts, so that the pane never stalls on a count that
  // will be refused, and every count it can accept is drawn in full.
  const int count = std::min(itemCount, kMaxCount);
  const double step = ItemStep(count);
  // Only the direction from the centre to the base point counts, in drawing coordinates.
  double theta = std::atan2(basePointY - centerY, basePointX - centerX);
  CWaitCursor wait;
  OutlineBatch boxes;
  boxes.reserve(count);
  for (int i = 0; i < count; ++i) {
    const int dx = static_cast<int>(radius * std::cos(theta));
    const int dy = static_cast<int>(radius * std::sin(theta));
    const COLORREF colour = i == 0 ? firstItemColor : copyColor;
    if (rotateItems != 0) {
      // Each copy turns by the angle it has advanced from the first.
      DrawRotatedItemBox(boxes, dx, dy, cx, cy, i * step, colour);
    } else {
      DrawItemBox(boxes, dx, dy, cx, cy, colour);
    }
    theta += step;
  }
  boxes.draw(dc);
}

double CPreviewWnd::ItemStep(int count) const {
  double step = 0.0;
  if (polarMethod == 0 || polarMethod == 1) {
    // A full circle spreads the items without putting the last on the first; a partial
    // fill puts the first and the last at its two ends.
    const bool fullCircle = isNearZero(kFullTurn - std::fabs(fillAngle));
    const int intervals = fullCircle ? count : count - 1;
    step = intervals == 0 ? kFullTurn : fillAngle / intervals;
  } else {
    // The angle between items sets the spacing, the fill's sign the direction.
    step = fillAngle < 0 ? -itemAngle : itemAngle;
  }
  return angleDirection == ZV_ANGDIR_CLOCKWISE ? -step : step;
}

POINT CPreviewWnd::ItemTopLeft(int dx, int dy, int cx, int cy) const {
  return {cx + dx - itemWidth / 2, cy - dy - itemHeight / 2};
}

void CPreviewWnd::DrawItemBox(OutlineBatch& boxes, int dx, int dy, int cx, int cy,
                              COLORREF colour) const {
  const POINT topLeft = ItemTopLeft(dx, dy, cx, cy);
  boxes.addFrame({topLeft.x, topLeft.y, topLeft.x + itemWidth, topLeft.y + itemHeight}, colour);
}

void CPreviewWnd::DrawRotatedItemBox(OutlineBatch& boxes, int dx, int dy, int cx, int cy,
                                     double angle, COLORREF colour) const {
  const auto [left, top] = ItemTopLeft(dx, dy, cx, cy);
  const int right = left + itemWidth - 1;
  const int bottom = top + itemHeight - 1;
  const POINT pivot{left + itemWidth / 2, top + itemHeight / 2};
  const ScreenTurn turn(angle);
  boxes.addClosed(
      {turnOnScreen({left, top}, pivot, turn), turnOnScreen({left, bottom}, pivot, turn),
       turnOnScreen({right, bottom}, pivot, turn), turnOnScreen({right, top}, pivot, turn)},
      colour);
}

}  // namespace zvarray
