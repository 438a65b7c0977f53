// OutlineBatch: item outlines drawn a run of one colour at a time.
#include "outline_batch.h"

namespace zvarray {

void OutlineBatch::reserve(size_t outlines) {
  points_.reserve(outlines * 5);
  pointCounts_.reserve(outlines);
}

void OutlineBatch::addClosed(const POINT (&corners)[4], COLORREF colour) {
  const POINT closed[5] = {corners[0], corners[1], corners[2], corners[3], corners[0]};
  add(closed, 5, colour);
}

void OutlineBatch::addFrame(const RECT& box, COLORREF colour) {
  if (box.right <= box.left || box.bottom <= box.top) return;
  const LONG right = box.right - 1;
  const LONG bottom = box.bottom - 1;
  if (right == box.left && bottom == box.top) {
    // A closed outline of one point has only empty segments; a line ends short of its end
    // point, so this one sets exactly the pixel FrameRect sets.
    const POINT dot[2] = {{box.left, box.top}, {box.left + 1, box.top}};
    add(dot, 2, colour);
    return;
  }
  addClosed({{box.left, box.top}, {box.left, bottom}, {right, bottom}, {right, box.top}}, colour);
}

void OutlineBatch::add(const POINT* points, int count, COLORREF colour) {
  if (runs_.empty() || runs_.back().colour != colour)
    runs_.push_back({colour, points_.size(), pointCounts_.size(), 0});
  points_.insert(points_.end(), points, points + count);
  pointCounts_.push_back(static_cast<DWORD>(count));
  ++runs_.back().outlineCount;
}

void OutlineBatch::draw(CDC& dc) const {
  for (const Run& run : runs_) {
    CPen pen(PS_SOLID, 1, run.colour);
    if (!pen.GetSafeHandle()) continue;
    CPen* previous = dc.SelectObject(&pen);
    ::PolyPolyline(dc.GetSafeHdc(), points_.data() + run.firstPoint,
                   pointCounts_.data() + run.firstOutline, static_cast<DWORD>(run.outlineCount));
    dc.SelectObject(previous);
  }
}

}  // namespace zvarray
