// OutlineBatch: closed outlines gathered in drawing order and drawn with one pen and one
// PolyPolyline per run of one colour, so that thousands of item boxes cost a few GDI calls.
#pragma once

#include <vector>

#include "afxwin.h"

namespace zvarray {

class OutlineBatch {
 public:
  // Room for this many closed outlines, so that adding them does not reallocate.
  void reserve(size_t outlines);
  // A closed outline through the corners in turn, back to the first: the pixels of MoveTo
  // the first corner and LineTo each following corner and the first again.
  void addClosed(const POINT (&corners)[4], COLORREF colour);
  // The one-pixel frame of box, the pixels FrameRect draws; nothing for an empty box.
  void addFrame(const RECT& box, COLORREF colour);

  // Draws every run in the order the outlines were added, each with a solid 1-pixel pen of
  // its colour; the DC's pen is put back. A pen that cannot be made leaves its run undrawn.
  void draw(CDC& dc) const;

 private:
  // Outlines added one after another in one colour; order within a run cannot change a
  // pixel, since every one of them is drawn in the same colour over the others.
  struct Run {
    COLORREF colour;
    size_t firstPoint;
    size_t firstOutline;
    size_t outlineCount;
  };

  void add(const POINT* points, int count, COLORREF colour);

  std::vector<POINT> points_;
  std::vector<DWORD> pointCounts_;  // per outline
  std::vector<Run> runs_;
};

}  // namespace zvarray
