// A memory DC with a 32-bit top-down DIB section selected, for drawing windows into.
#include "zvtest/dib_section.h"

#include <cstring>

#include "zvtest/driver_error.h"

namespace zvtest {

// Builds the DC, then the bitmap, and selects it; the destructor undoes this in reverse. Pixels
// are copied as one block, since 32-bit rows have no padding.
DibSection::DibSection(int width, int height) : width_(width), height_(height) {
  if (width <= 0 || height <= 0)
    throw DriverError("cannot capture an empty area " + std::to_string(width) + "x" +
                      std::to_string(height));
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // negative: top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  ZVTEST_CHECK(dc_ = CreateCompatibleDC(nullptr));
  bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
  // The destructor does not run when a constructor throws here, so the DC is deleted by hand.
  if (!bitmap_) {
    DeleteDC(dc_);
    failWin32("CreateDIBSection", __FILE__, __LINE__);
  }
  previous_ = SelectObject(dc_, bitmap_);
}

DibSection::DibSection(const Image& picture) : DibSection(picture.width(), picture.height()) {
  std::memcpy(bits_, picture.bits(), static_cast<size_t>(width_) * height_ * 4);
}

DibSection::~DibSection() {
  // A bitmap cannot be deleted while it is selected, so the previous one goes back first.
  SelectObject(dc_, previous_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

Image DibSection::toImage() const {
  // GDI may still hold drawing calls in a batch; without the flush the copy could lack them.
  GdiFlush();
  Image image(width_, height_);
  std::memcpy(image.bits(), bits_, static_cast<size_t>(width_) * height_ * 4);
  return image;
}

}  // namespace zvtest
