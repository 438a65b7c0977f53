// A memory DC with a 32-bit top-down DIB section selected, for drawing windows (or the
// pictures a window should show) into.
#pragma once

#include <windows.h>

#include "zvtest/image.h"

namespace zvtest {

class DibSection {
 public:
  DibSection(int width, int height);
  // The size of picture, holding its pixels to draw over.
  explicit DibSection(const Image& picture);
  ~DibSection();
  DibSection(const DibSection&) = delete;
  DibSection& operator=(const DibSection&) = delete;

  HDC dc() const { return dc_; }
  // The pixels as they are now (GdiFlush first, so all drawing has landed).
  Image toImage() const;

 private:
  int width_;
  int height_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  void* bits_ = nullptr;
};

}  // namespace zvtest
