// The view's mapping between drawing units and client pixels.
#include "view_transform.h"
#include <algorithm>
#include <cmath>

namespace {

// Far beyond any screen, well inside what GDI accepts.
constexpr double kPixelLimit = 1e7;
// Scales kept within what doubles and GDI can show usefully.
constexpr double kMinScale = 1e-9, kMaxScale = 1e9;

long pixelOf(double value) {
  return static_cast<long>(std::lround(std::clamp(value, -kPixelLimit, kPixelLimit)));
}

}  // namespace

void ViewTransform::setArea(int width, int height) {
  width_ = width;
  height_ = height;
}

void ViewTransform::fit(const DrawingBox& box) {
  centreX_ = (box.minX + box.maxX) / 2;
  centreY_ = (box.minY + box.maxY) / 2;
  const double width = box.maxX - box.minX, height = box.maxY - box.minY;
  double fitted = 0.0;
  if (width > 0 && height > 0) {
    fitted = std::min(width_ / width, height_ / height);
  } else if (width > 0 || height > 0) {
    fitted = width > 0 ? width_ / width : height_ / height;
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
