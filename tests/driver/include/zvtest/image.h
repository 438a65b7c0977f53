// A 32-bit top-down BGRX image with pixel access, the layout of a GDI DIB section.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zvtest {

class Image {
 public:
  Image() = default;
  Image(int width, int height, COLORREF fill = RGB(0, 0, 0));

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }

  // Colours as COLORREF (RGB()); the fourth byte of the pixel is ignored.
  COLORREF pixel(int x, int y) const;
  void setPixel(int x, int y, COLORREF colour);
  void fillRect(const RECT& area, COLORREF colour);

  // Row-major BGRX, width * height values, top row first.
  const std::uint32_t* bits() const { return pixels_.data(); }
  std::uint32_t* bits() { return pixels_.data(); }

 private:
  size_t index(int x, int y) const;  // throws outside the image

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

// Largest difference of one colour channel.
int channelDistance(COLORREF a, COLORREF b);

}  // namespace zvtest
