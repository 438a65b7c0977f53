// What an owner-drawn button must look like, from its size, state and image rows.
#pragma once
#include "zvtest/image.h"
#include "zvui_buttons.h"

struct ButtonState {
  bool pushed = false;
  bool disabled = false;
};

// The face, the frame of the state, and the image with its top left at imageAt: in its
// colours, or embossed (highlight one pixel down and right, shadow over it) when disabled.
zvtest::Image expectedButton(SIZE size, const ZvUiButtonImage& image, POINT imageAt,
                             ButtonState state);

// Top left of a block of the given width and the image's height, centred in the button,
// one pixel further down and right while pushed.
POINT centredBlock(SIZE button, int blockWidth, int imageHeight, bool pushed);

// Pixels of the image that are neither background nor white: what the emboss shows.
bool isGlyphPixel(const ZvUiButtonImage& image, int x, int y);
