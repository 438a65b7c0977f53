// The picture the preview pane should show, built from the geometry of its card, axes
// and boxes, independently of the pane's drawing code.
#pragma once

#include <windows.h>

#include "zvtest/image.h"

namespace preview_test {

inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr COLORREF kAxisGrey = RGB(224, 224, 224);
inline constexpr COLORREF kCopyGrey = RGB(128, 128, 128);
inline constexpr COLORREF kCircleGrey = RGB(196, 196, 196);

class ExpectedPane {
 public:
  // The card alone, on the dialog's colour outside.
  ExpectedPane(int width, int height, COLORREF outside);

  // The dotted cross through the centre.
  ExpectedPane& addAxes();
  // A 10 x 5 outline with its bottom-left corner at corner, cut to the schematic's area.
  ExpectedPane& addBox(POINT corner, COLORREF colour);
  // The one-pixel outline of box (right and bottom exclusive), cut to the schematic's area.
  ExpectedPane& addOutline(const RECT& box, COLORREF colour);
  // A plus sign 7 pixels across through centre.
  ExpectedPane& addCentreMark(POINT centre);
  // The circle in square with a white inside. Its pixels are those of GDI's Ellipse in a
  // scratch picture: what this checks is where the circle lies, its colour, its white
  // inside and its cut, not how GDI rasterises an ellipse.
  ExpectedPane& addCircle(const RECT& square);

  // Bottom-left corner of the source box, and the distance between copies, which follow
  // from the pane width alone.
  POINT source() const;
  int columnStep() const;
  int rowStep() const;

  const zvtest::Image& image() const { return image_; }

 private:
  void drawCard();
  void setInSchematic(int x, int y, COLORREF colour);

  int width_;
  int height_;
  zvtest::Image image_;
};

}  // namespace preview_test
