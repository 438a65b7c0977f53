// Point, size and rectangle value types of the class library, thin over the Win32 structs.
#pragma once
#include <windows.h>

// Gives the Win32 SIZE, POINT and RECT structs constructors, comparisons and arithmetic without
// adding data members or virtual functions, so an object keeps its struct's layout and can go
// straight into a Win32 call. CRect uses the other two for its size and corners and leaves much of
// its geometry to the Win32 functions of the same names. Edges are stored as given, so a rectangle
// with swapped edges stays that way until NormalizeRect is called.
class CSize : public SIZE {
 public:
  CSize() {
    cx = 0;
    cy = 0;
  }
  CSize(int x, int y) {
    cx = x;
    cy = y;
  }
  CSize(SIZE s) {
    cx = s.cx;
    cy = s.cy;
  }
  bool operator==(const SIZE& s) const { return cx == s.cx && cy == s.cy; }
};

class CPoint : public POINT {
 public:
  CPoint() {
    x = 0;
    y = 0;
  }
  CPoint(int px, int py) {
    x = px;
    y = py;
  }
  CPoint(POINT p) {
    x = p.x;
    y = p.y;
  }
  // Packed coordinates as mouse messages carry them (signed 16-bit x low, y high).
  explicit CPoint(LPARAM packed) {
    // The casts to short keep the sign for points left of or above the origin: a low word of
    // 0xFFFF becomes -1, not 65535.
    x = (short)LOWORD(packed);
    y = (short)HIWORD(packed);
  }
  void Offset(int dx, int dy) {
    x += dx;
    y += dy;
  }
  bool operator==(const POINT& p) const { return x == p.x && y == p.y; }
  bool operator!=(const POINT& p) const { return !(*this == p); }
  CPoint operator+(const SIZE& s) const { return CPoint(x + s.cx, y + s.cy); }
  CPoint operator-(const SIZE& s) const { return CPoint(x - s.cx, y - s.cy); }
};

class CRect : public RECT {
 public:
  CRect() { SetRect(0, 0, 0, 0); }
  CRect(int l, int t, int r, int b) { SetRect(l, t, r, b); }
  CRect(const RECT& r) { SetRect(r.left, r.top, r.right, r.bottom); }
  // r is read without a null check, so it must point to a rectangle.
  CRect(const RECT* r) { SetRect(r->left, r->top, r->right, r->bottom); }
  CRect(POINT topLeft, SIZE size) {
    SetRect(topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy);
  }

  // Negative while the edges are swapped: left 10 and right 4 give -6.
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  CSize Size() const { return CSize(Width(), Height()); }
  CPoint TopLeft() const { return CPoint(left, top); }
  CPoint BottomRight() const { return CPoint(right, bottom); }
  CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
  bool IsRectEmpty() const { return ::IsRectEmpty(this) != FALSE; }
  // Stricter than IsRectEmpty: 5, 5, 5, 9 has no width and so is empty, but it is not null.
  bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
  // The right and bottom edges count as outside: 0, 0, 10, 10 does not contain the point 10, 5.
  bool PtInRect(POINT p) const { return ::PtInRect(this, p) != FALSE; }

  void SetRect(int l, int t, int r, int b) {
    left = l;
    top = t;
    right = r;
    bottom = b;
  }
  void SetRectEmpty() { SetRect(0, 0, 0, 0); }
  void CopyRect(const RECT* r) { SetRect(r->left, r->top, r->right, r->bottom); }
  void InflateRect(int dx, int dy) { ::InflateRect(this, dx, dy); }
  void InflateRect(int l, int t, int r, int b) {
    left -= l;
    top -= t;
    right += r;
    bottom += b;
  }
  void DeflateRect(int dx, int dy) { ::InflateRect(this, -dx, -dy); }
  void DeflateRect(int l, int t, int r, int b) {
    left += l;
    top += t;
    right -= r;
    bottom -= b;
  }
  void OffsetRect(int dx, int dy) { ::OffsetRect(this, dx, dy); }
  void OffsetRect(POINT p) { ::OffsetRect(this, p.x, p.y); }
  void NormalizeRect() {
    if (left > right) {
      LONG t = left;
      left = right;
      right = t;
    }
    if (top > bottom) {
      LONG t = top;
      top = bottom;
      bottom = t;
    }
  }
  // Without an overlap this rectangle becomes all zeros and the result is false.
  bool IntersectRect(const RECT* a, const RECT* b) { return ::IntersectRect(this, a, b) != FALSE; }
  bool UnionRect(const RECT* a, const RECT* b) { return ::UnionRect(this, a, b) != FALSE; }

  operator LPRECT() { return this; }
  operator LPCRECT() const { return this; }
  bool operator==(const RECT& r) const { return ::EqualRect(this, &r) != FALSE; }
  bool operator!=(const RECT& r) const { return !(*this == r); }
};
