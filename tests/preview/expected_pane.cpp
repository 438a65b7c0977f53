// The preview pane's expected picture from its geometry.
#include "expected_pane.h"

#include "zvtest/dib_section.h"

namespace preview_test {

namespace {

// Wine draws PS_DOT as runs of 3 pixels on and 3 off, starting afresh at each line's start.
constexpr int kDotRun = 3;

}  // namespace

ExpectedPane::ExpectedPane(int width, int height, COLORREF outside)
    : width_(width), height_(height), image_(width, height, outside) {
  drawCard();
}

// The heavier edge is a 2-pixel pen from (0, 3) down to (0, height) and on to
// (width - 4, height): half of its breadth lies outside the client. Wine ends a 2-pixel
// line with a round cap that reaches one pixel past each end point, so the edge starts at
// y = 2 and ends at x = width - 4. Over it lie a 1-pixel black frame of
// (1, 0, width, height - 1) and the white inside.
void ExpectedPane::drawCard() {
  image_.fillRect({0, 2, 1, height_}, kBlack);
  image_.fillRect({0, height_ - 1, width_ - 3, height_}, kBlack);
  image_.fillRect({1, 0, width_, height_ - 1}, kBlack);
  image_.fillRect({2, 1, width_ - 1, height_ - 2}, kWhite);
}

ExpectedPane& ExpectedPane::addAxes() {
  const int cx = width_ / 2;
  const int cy = height_ / 2;
  const int across = width_ - 20;
  const int high = height_ - 20;
  for (int k = 0; k < across; ++k)
    setInSchematic(cx - across / 2 + k, cy, (k / kDotRun) % 2 == 0 ? kAxisGrey : kWhite);
  for (int k = 0; k < high; ++k)
    setInSchematic(cx, cy - high / 2 + k, (k / kDotRun) % 2 == 0 ? kAxisGrey : kWhite);
  return *this;
}

ExpectedPane& ExpectedPane::addBox(POINT corner, COLORREF colour) {
  return addOutline({corner.x, corner.y - 5, corner.x + 10, corner.y}, colour);
}

ExpectedPane& ExpectedPane::addOutline(const RECT& box, COLORREF colour) {
  for (int x = box.left; x < box.right; ++x) {
    setInSchematic(x, box.top, colour);
    setInSchematic(x, box.bottom - 1, colour);
  }
  for (int y = box.top; y < box.bottom; ++y) {
    setInSchematic(box.left, y, colour);
    setInSchematic(box.right - 1, y, colour);
  }
  return *this;
}

ExpectedPane& ExpectedPane::addCentreMark(POINT centre) {
  for (int k = -3; k <= 3; ++k) {
    setInSchematic(centre.x + k, centre.y, kBlack);
    setInSchematic(centre.x, centre.y + k, kBlack);
  }
  return *this;
}

ExpectedPane& ExpectedPane::addCircle(const RECT& square) {
  // A colour the circle never has marks what the ellipse left alone.
  constexpr COLORREF kUntouched = RGB(255, 0, 255);
  zvtest::DibSection scratch(zvtest::Image(width_, height_, kUntouched));
  HPEN pen = CreatePen(PS_SOLID, 1, kCircleGrey);
  HGDIOBJ previousPen = SelectObject(scratch.dc(), pen);
  HGDIOBJ previousBrush = SelectObject(scratch.dc(), GetStockObject(WHITE_BRUSH));
  Ellipse(scratch.dc(), square.left, square.top, square.right, square.bottom);
  SelectObject(scratch.dc(), previousBrush);
  SelectObject(scratch.dc(), previousPen);
  DeleteObject(pen);
  const zvtest::Image circle = scratch.toImage();
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      if (circle.pixel(x, y) != kUntouched) setInSchematic(x, y, circle.pixel(x, y));
  return *this;
}

POINT ExpectedPane::source() const {
  const int cellWidth = width_ / 12;
  return {width_ / 2 - cellWidth / 2, height_ / 2 + cellWidth / 2 / 2 + 1};
}

int ExpectedPane::columnStep() const { return width_ / 12 + 2; }
int ExpectedPane::rowStep() const { return width_ / 12 / 2 + 5; }

// The schematic is clipped to the card less 2 pixels at the top and left and 4 at the
// right and bottom.
void ExpectedPane::setInSchematic(int x, int y, COLORREF colour) {
  if (x >= 2 && x < width_ - 4 && y >= 2 && y < height_ - 4) image_.setPixel(x, y, colour);
}

}  // namespace preview_test
