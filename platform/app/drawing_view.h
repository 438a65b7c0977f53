// The drawing view: the child window that shows the working drawing, turns clicks into
// picks for a waiting prompt, zooms (the wheel, about the cursor; ZOOM) and pans (the
// middle button held down). Its centre is VIEWCTR; the pick and snap apertures follow
// its scale. While a prompt with a base point waits, it draws the prompt's rubber band
// to the cursor. See view_transform.h for where a drawing point shows.
#pragma once
#include <windows.h>
#include "view_transform.h"

class InteractiveInput;

class DrawingView {
 public:
  static constexpr int kViewId = 100;
  // The apertures in pixels: a pick selects within the first, snaps take the second.
  static constexpr int kPickAperturePixels = 5;
  static constexpr int kSnapAperturePixels = 10;

  explicit DrawingView(InteractiveInput& input) : input_(input) {}
  ~DrawingView();
  DrawingView(const DrawingView&) = delete;
  DrawingView& operator=(const DrawingView&) = delete;
  bool create(HWND parent);
  HWND window() const { return window_; }
  // The drawing may have changed: repaint, and fit a drawing that was just opened to
  // its extents.
  void drawingMayHaveChanged();
  // The wheel turned with the cursor over the view: it comes here directly on Wine, and
  // through the main window where the system gives it to the focus (the command line).
  void onWheel(WPARAM wParam, LPARAM lParam);

 private:
  static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
  void paint();
  void onSize(int width, int height);
  void deliverPick(LPARAM lParam);
  void pan(LPARAM lParam);
  void fitDrawing();
  void viewChanged();
  void onMouseMove(LPARAM lParam);
  void paintBand(HDC dc) const;
  bool showsBand() const;

  InteractiveInput& input_;
  HWND window_ = nullptr;
  ViewTransform view_;
  // The drawing the view was last fitted to; another one is fitted when it shows up.
  bool fitted_ = false;
  unsigned long long fittedSerial_ = 0;
  bool panning_ = false;
  POINT panFrom_{};
  // Whether the system tells the view when the cursor leaves it (WM_MOUSELEAVE).
  bool trackingLeave_ = false;
};
