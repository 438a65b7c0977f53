// A 32-bit top-down BGRX image with pixel access, the layout of a GDI DIB section.
#include "zvtest/image.h"

#include <algorithm>
#include <cstdlib>

#include "zvtest/driver_error.h"

namespace zvtest {
namespace {

// Keeps pixels as 0x00RRGGBB while callers use COLORREF, which is 0x00BBGGRR, so red and blue
// change places on each way in and out. Pure red is 0x000000FF outside and 0x00FF0000 inside.
std::uint32_t toBgrx(COLORREF colour) {
  return (static_cast<std::uint32_t>(GetRValue(colour)) << 16) |
         (static_cast<std::uint32_t>(GetGValue(colour)) << 8) | GetBValue(colour);
}

COLORREF fromBgrx(std::uint32_t value) {
  return RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

}  // namespace

Image::Image(int width, int height, COLORREF fill)
    : width_(width),
      height_(height),
      pixels_(static_cast<size_t>(width) * static_cast<size_t>(height), toBgrx(fill)) {
  if (width < 0 || height < 0) throw DriverError("image size must not be negative");
}

// The bounds check for pixel and setPixel. Rows lie one after another, so in an image 10 wide (3,
// 2) is element 23.
size_t Image::index(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_)
    throw DriverError("pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                      ") outside image " + std::to_string(width_) + "x" + std::to_string(height_));
  return static_cast<size_t>(y) * width_ + x;
}

COLORREF Image::pixel(int x, int y) const { return fromBgrx(pixels_[index(x, y)]); }

void Image::setPixel(int x, int y, COLORREF colour) { pixels_[index(x, y)] = toBgrx(colour); }

// The area is clipped to the image, and its right and bottom edges are left out: (-2, 0)-(3, 1)
// fills pixels 0 to 2 of the top row.
void Image::fillRect(const RECT& area, COLORREF colour) {
  for (LONG y = std::max<LONG>(area.top, 0); y < std::min<LONG>(area.bottom, height_); ++y)
    for (LONG x = std::max<LONG>(area.left, 0); x < std::min<LONG>(area.right, width_); ++x)
      pixels_[index(x, y)] = toBgrx(colour);
}

// The largest difference in one channel, not the sum: RGB(10, 20, 30) and RGB(12, 15, 30) are 5
// apart.
int channelDistance(COLORREF a, COLORREF b) {
  return std::max({std::abs(GetRValue(a) - GetRValue(b)), std::abs(GetGValue(a) - GetGValue(b)),
                   std::abs(GetBValue(a) - GetBValue(b))});
}

}  // namespace zvtest
