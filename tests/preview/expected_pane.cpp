// The preview pane's expected picture from its geometry.
#include "expected_pane.h"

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
  const int left = corner.x;
  const int right = corner.x + 9;
  const int top = corner.y - 5;
  const int bottom = corner.y - 1;
  for (int x = left; x <= right; ++x) {
    setInSchematic(x, top, colour);
    setInSchematic(x, bottom, colour);
  }
  for (int y = top; y <= bottom; ++y) {
    setInSchematic(left, y, colour);
    setInSchematic(right, y, colour);
  }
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
