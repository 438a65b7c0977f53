// The polar values a test writes into the pane, and the polar schematic drawn the plain way,
// one pen or brush and one box after another, to hold the pane's own drawing against.
#pragma once

#include "preview_pane.h"
#include "zvtest/image.h"

namespace preview_test {

struct PolarValues {
  int itemCount;
  double fillAngle;
  int polarMethod = 0;
  double itemAngle = 0.0;
  int angleDirection = 0;
  int rotateItems = 0;
  // Only the direction from the centre to the base point matters: to the right by default.
  double centreX = 0.0;
  double centreY = 0.0;
  double baseX = 1.0;
  double baseY = 0.0;
};

// Polar mode with these values; the pane's sizes stay as its width made them.
void writePolar(zvarray::CPreviewWnd& pane, const PolarValues& values);

// The schematic over card (the pane's empty card, its size the pane's): the circle, the
// centre mark, then every one of itemCount boxes in order, each with a pen or brush made
// for it alone, through MoveToEx, LineTo and FrameRect on a DIB section.
zvtest::Image drawBoxByBox(const zvtest::Image& card, const PolarValues& values);

}  // namespace preview_test
