// The drawing view: the child window that shows the drawing and turns clicks into picks
// for a waiting prompt.
#pragma once
#include <windows.h>

class InteractiveInput;

class DrawingView {
 public:
  static constexpr int kViewId = 100;

  explicit DrawingView(InteractiveInput& input) : input_(input) {}
  bool create(HWND parent);
  HWND window() const { return window_; }
  // The drawing point under a client pixel: the view centre (VIEWCTR) in the middle,
  // the drawing limits fitted into the window.
  void toDrawing(POINT client, double point[3]) const;

 private:
  // Where the drawing lies in the window now.
  struct Geometry {
    RECT area;
    double centre[3], low[3], high[3];
    double scale;  // pixels per drawing unit
    int x(double v) const { return static_cast<int>(area.right / 2.0 + (v - centre[0]) * scale); }
    int y(double v) const { return static_cast<int>(area.bottom / 2.0 - (v - centre[1]) * scale); }
  };

  static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void paint();
  Geometry geometry() const;

  InteractiveInput& input_;
  HWND window_ = nullptr;
};
