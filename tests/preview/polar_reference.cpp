// The polar schematic drawn box by box on a DIB section, straight from its geometry.
#include "polar_reference.h"

#include <cmath>
#include <numbers>

#include "zvtest/dib_section.h"

namespace preview_test {

namespace {

// Draws the polar schematic onto the given card picture: circle, centre mark, then the item boxes,
// starting at the base point's angle and advancing by a fixed step. Later boxes cover earlier
// ones, so the drawing order matters. writePolar gives the same values to a pane, so that its
// picture can be set against this one.
constexpr double kTurn = 2 * std::numbers::pi;

// The cast cuts towards zero, so the half is added away from zero: 2.5 gives 3 and -2.5 gives -3.
int roundHalfAway(double value) { return static_cast<int>(value > 0 ? value + 0.5 : value - 0.5); }

bool nearZero(double value) { return value > -1e-6 && value < 1e-6; }

struct Box {
  int left, top, width, height;
};

void lineThrough(HDC dc, const POINT* points, int count, COLORREF colour) {
  HPEN pen = CreatePen(PS_SOLID, 1, colour);
  HGDIOBJ previous = SelectObject(dc, pen);
  MoveToEx(dc, points[0].x, points[0].y, nullptr);
  for (int k = 1; k < count; ++k) LineTo(dc, points[k].x, points[k].y);
  SelectObject(dc, previous);
  DeleteObject(pen);
}

void frameBox(HDC dc, const Box& box, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  const RECT r{box.left, box.top, box.left + box.width, box.top + box.height};
  FrameRect(dc, &r, brush);
  DeleteObject(brush);
}

// Corners in the order left-top, left-bottom, right-bottom, right-top and back, each turned
// by angle about the box's centre.
void frameTurnedBox(HDC dc, const Box& box, double angle, COLORREF colour) {
  // Integer halves: a box 11 wide at left 0 turns about x = 5, not 5.5.
  const double xc = box.left + box.width / 2;
  const double yc = box.top + box.height / 2;
  // Screen y grows downwards, so the negated angle makes a positive one turn the box
  // anticlockwise, as the items advance round the circle.
  const double psi = -angle;
  // The corners are pixels inside the box, one short of the exclusive edges that FrameRect takes.
  const int right = box.left + box.width - 1;
  const int bottom = box.top + box.height - 1;
  const POINT corners[4] = {
      {box.left, box.top}, {box.left, bottom}, {right, bottom}, {right, box.top}};
  POINT outline[5];
  for (int k = 0; k < 5; ++k) {
    const POINT p = corners[k % 4];
    outline[k] = {roundHalfAway(xc + (p.x - xc) * std::cos(psi) - (p.y - yc) * std::sin(psi)),
                  roundHalfAway(yc + (p.y - yc) * std::cos(psi) + (p.x - xc) * std::sin(psi))};
  }
  lineThrough(dc, outline, 5, colour);
}

double stepBetweenItems(const PolarValues& v) {
  double step;
  if (v.polarMethod == 0 || v.polarMethod == 1) {
    // A full turn has as many gaps as items, since the last meets the first: 4 items are 90
    // degrees apart. A part turn has one fewer: 4 items over 180 degrees are 60 apart. With no gap
    // to divide by, the step is a whole turn.
    const int n = nearZero(kTurn - std::fabs(v.fillAngle)) ? v.itemCount : v.itemCount - 1;
    step = n == 0 ? kTurn : v.fillAngle / n;
  } else {
    // Here the fill angle gives only the sign of the step.
    step = v.fillAngle < 0 ? -v.itemAngle : v.itemAngle;
  }
  return v.angleDirection == 1 ? -step : step;
}

}  // namespace

void writePolar(zvarray::CPreviewWnd& pane, const PolarValues& values) {
  pane.polarMode = 1;
  pane.itemCount = values.itemCount;
  pane.fillAngle = values.fillAngle;
  pane.polarMethod = values.polarMethod;
  pane.itemAngle = values.itemAngle;
  pane.angleDirection = values.angleDirection;
  pane.rotateItems = values.rotateItems;
  pane.centerX = values.centreX;
  pane.centerY = values.centreY;
  pane.basePointX = values.baseX;
  pane.basePointY = values.baseY;
}

zvtest::Image drawBoxByBox(const zvtest::Image& card, const PolarValues& v) {
  zvtest::DibSection picture(card);
  HDC dc = picture.dc();
  const int itemWidth = card.width() / 8;
  const int itemHeight = itemWidth / 2;
  HRGN clip = CreateRectRgn(2, 2, card.width() - 4, card.height() - 4);
  SelectClipRgn(dc, clip);

  // Leaves two item widths free on every side, then centres a square as high as the rest. A 160 x
  // 120 card has items 20 wide, leaving 80 x 40 and a square from x = 60 to 100.
  RECT square{0, 0, card.width(), card.height()};
  InflateRect(&square, -2 * itemWidth, -2 * itemWidth);
  const int shrunkWidth = square.right - square.left;
  const int shrunkHeight = square.bottom - square.top;
  square.right = square.left + shrunkHeight;
  OffsetRect(&square, (shrunkWidth - shrunkHeight) / 2, 0);
  HPEN circlePen = CreatePen(PS_SOLID, 1, RGB(196, 196, 196));
  HGDIOBJ previousPen = SelectObject(dc, circlePen);
  Ellipse(dc, square.left, square.top, square.right, square.bottom);
  // GDI cannot delete a pen properly while it is selected, so the old one goes back first.
  SelectObject(dc, previousPen);
  DeleteObject(circlePen);

  const int radius = (square.right - square.left) / 2;
  const int cx = square.left + radius;
  const int cy = square.top + (square.bottom - square.top) / 2;
  // LineTo leaves out its end point, so these ends give 7 pixels, from -3 to +3 about the centre.
  const POINT across[2] = {{cx - 3, cy}, {cx + 4, cy}};
  const POINT down[2] = {{cx, cy - 3}, {cx, cy + 4}};
  lineThrough(dc, across, 2, RGB(0, 0, 0));
  lineThrough(dc, down, 2, RGB(0, 0, 0));

  const double step = stepBetweenItems(v);
  double theta = std::atan2(v.baseY - v.centreY, v.baseX - v.centreX);
  for (int i = 0; i < v.itemCount; ++i) {
    // The offsets are cut towards zero, not rounded; dy is subtracted below because angles count
    // upwards.
    const int dx = static_cast<int>(radius * std::cos(theta));
    const int dy = static_cast<int>(radius * std::sin(theta));
    const COLORREF colour = i == 0 ? RGB(0, 0, 0) : RGB(128, 128, 128);
    const Box box{cx + dx - itemWidth / 2, cy - dy - itemHeight / 2, itemWidth, itemHeight};
    if (v.rotateItems != 0) {
      // The turn is counted from the first item, which therefore stays upright wherever the base
      // point lies.
      frameTurnedBox(dc, box, i * step, colour);
    } else {
      frameBox(dc, box, colour);
    }
    theta += step;
  }
  SelectClipRgn(dc, nullptr);
  DeleteObject(clip);
  return picture.toImage();
}

}  // namespace preview_test
