// The view's mapping between drawing units and client pixels.
#include "view_transform.h"
#include <algorithm>
#include <cmath>

namespace {

// Far beyond any screen, well inside what GDI accepts.
constexpr double kPixelLimit = 1e7;
// Scales kept within what doubles can show usefully: at the smallest, a pixel divided by
// it is still a finite drawing distance; at the largest, a drawing unit is a billion pixels.
constexpr double kMinScale = 1e-290, kMaxScale = 1e9;

long pixelOf(double value) {
  return static_cast<long>(std::lround(std::clamp(value, -kPixelLimit, kPixelLimit)));
}

}  // namespace

void ViewTransform::setArea(int width, int height) {
  width_ = width;
  height_ = height;
}

// Halves first: the middle and the half size of a box as large as doubles hold are finite.
void ViewTransform::fit(const DrawingBox& box) {
  centreX_ = box.minX / 2 + box.maxX / 2;
  centreY_ = box.minY / 2 + box.maxY / 2;
  const double halfWidth = box.maxX / 2 - box.minX / 2, halfHeight = box.maxY / 2 - box.minY / 2;
  double fitted = 0.0;
  if (halfWidth > 0 && halfHeight > 0) {
    fitted = std::min(width_ / 2.0 / halfWidth, height_ / 2.0 / halfHeight);
  } else if (halfWidth > 0 || halfHeight > 0) {
    fitted = halfWidth > 0 ? width_ / 2.0 / halfWidth : height_ / 2.0 / halfHeight;
  }
  if (fitted > 0) scale_ = std::clamp(kFill * fitted, kMinScale, kMaxScale);
}

void ViewTransform::zoomAbout(POINT pixel, double factor) {
  double before[3];
  toDrawing(pixel, before);
  scale_ = std::clamp(scale_ * factor, kMinScale, kMaxScale);
  // Move the centre so that the same drawing point lies under the pixel again.
  centreX_ = before[0] - (pixel.x - width_ / 2.0) / scale_;
  centreY_ = before[1] + (pixel.y - height_ / 2.0) / scale_;
}

void ViewTransform::pan(int dx, int dy) {
  centreX_ -= dx / scale_;
  centreY_ += dy / scale_;
}

POINT ViewTransform::toPixel(double x, double y) const {
  return POINT{pixelOf(width_ / 2.0 + (x - centreX_) * scale_),
               pixelOf(height_ / 2.0 - (y - centreY_) * scale_)};
}

void ViewTransform::toDrawing(POINT pixel, double point[3]) const {
  point[0] = centreX_ + (pixel.x - width_ / 2.0) / scale_;
  point[1] = centreY_ - (pixel.y - height_ / 2.0) / scale_;
  point[2] = 0.0;
}
