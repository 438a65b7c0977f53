// Where the drawing lies in the view: the drawing point at the middle of the view and
// the scale. A drawing point (x, y) shows at the client pixel
//   (round(W / 2 + (x - cx) * s), round(H / 2 - (y - cy) * s))
// where W, H is the client size, (cx, cy) the view centre (VIEWCTR) and s the scale in
// pixels per drawing unit.
#pragma once
#include <windows.h>

struct DrawingBox {
  double minX, minY, maxX, maxY;
};

class ViewTransform {
 public:
  // A fitted box fills this share of the view's width or height, whichever it reaches
  // first, centred, leaving a margin around it.
  static constexpr double kFill = 0.9;

  void setArea(int width, int height);
  bool hasArea() const { return width_ > 0 && height_ > 0; }
  // Centres the box and scales it to kFill of the view; a box with no width or height
  // is fitted along its other side, and a single point keeps the scale.
  void fit(const DrawingBox& box);
  // Scales by factor about a pixel: the drawing point under it stays there.
  void zoomAbout(POINT pixel, double factor);
  // Moves the drawing with the mouse by a number of pixels.
  void pan(int dx, int dy);

  double centreX() const { return centreX_; }
  double centreY() const { return centreY_; }
  double scale() const { return scale_; }
  // Pixels far outside the view are clamped to a range GDI can draw.
  POINT toPixel(double x, double y) const;
  void toDrawing(POINT pixel, double point[3]) const;

 private:
  int width_ = 0, height_ = 0;
  double centreX_ = 6.0, centreY_ = 4.5;
  double scale_ = 1.0;
};
