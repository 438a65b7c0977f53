// The expected pixels of an owner-drawn button.
#include "expected_button.h"

namespace {

// The colours the image rows name.
COLORREF rowColour(char code, COLORREF background) {
  switch (code) {
    case '#':
      return RGB(0, 0, 0);
    case 'w':
      return RGB(255, 255, 255);
    case 'r':
      return RGB(192, 0, 0);
    case 'b':
      return RGB(0, 0, 192);
    // '.' lands here, so the background of an image takes the face colour that paintImage passes
    // in.
    default:
      return background;
  }
}

// Draw3dRect's strips: top and left in one colour, bottom and right in the other.
void ring(zvtest::Image& out, RECT r, COLORREF topLeft, COLORREF bottomRight) {
  // The top and left strips stop one pixel short, which leaves the top right and bottom left
  // corners to the second colour. In a button of 24 by 20 the top strip covers x 0 to 22, and the
  // right strip takes x 23 from y 0 down.
  out.fillRect({r.left, r.top, r.right - 1, r.top + 1}, topLeft);
  out.fillRect({r.left, r.top, r.left + 1, r.bottom - 1}, topLeft);
  out.fillRect({r.right - 1, r.top, r.right, r.bottom}, bottomRight);
  out.fillRect({r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
}

void paintImage(zvtest::Image& out, const ZvUiButtonImage& image, POINT at, COLORREF face) {
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      out.setPixel(at.x + x, at.y + y, rowColour(image.rows[y][x], face));
}

void paintEmbossed(zvtest::Image& out, const ZvUiButtonImage& image, POINT at) {
  for (int pass = 0; pass < 2; ++pass) {
    // The highlight pass must come first. A shadow pixel overwrites the highlight cast by its
    // upper left neighbour, so the highlight survives only where no glyph pixel lies.
    const int offset = pass == 0 ? 1 : 0;
    const COLORREF colour = GetSysColor(pass == 0 ? COLOR_3DHILIGHT : COLOR_3DSHADOW);
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x)
        if (isGlyphPixel(image, x, y)) out.setPixel(at.x + x + offset, at.y + y + offset, colour);
  }
}

}  // namespace

bool isGlyphPixel(const ZvUiButtonImage& image, int x, int y) {
  const char code = image.rows[y][x];
  return code != '.' && code != 'w';
}

POINT centredBlock(SIZE button, int blockWidth, int imageHeight, bool pushed) {
  // Integer division drops an odd pixel, which puts the block nearer the top left: a width of 11
  // in a button 24 wide gives x = 6, or 7 while pushed.
  const int shift = pushed ? 1 : 0;
  return {(button.cx - blockWidth) / 2 + shift, (button.cy - imageHeight) / 2 + shift};
}

zvtest::Image expectedButton(SIZE size, const ZvUiButtonImage& image, POINT imageAt,
                             ButtonState state) {
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  zvtest::Image out(size.cx, size.cy, face);
  const RECT all{0, 0, size.cx, size.cy};
  // Disabled wins over pushed: with both set, the frame stays raised and the image is embossed.
  // The sunken frame is one ring in one colour, the raised one two rings, the second inset by a
  // pixel.
  if (state.pushed && !state.disabled) {
    ring(out, all, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNSHADOW));
  } else {
    ring(out, all, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_3DDKSHADOW));
    ring(out, {1, 1, size.cx - 1, size.cy - 1}, GetSysColor(COLOR_3DLIGHT),
         GetSysColor(COLOR_BTNSHADOW));
  }
  if (state.disabled) {
    paintEmbossed(out, image, imageAt);
  } else {
    paintImage(out, image, imageAt, face);
  }
  return out;
}
