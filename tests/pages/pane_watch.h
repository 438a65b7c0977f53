// Watches the preview pane from the dialog's own thread: how often it paints, and the polar
// values it held when it last painted (the pane repaints synchronously after each change).
#pragma once
#include <windows.h>

namespace zvtest {

struct PanePolarValues {
  double centerX = 0, centerY = 0, basePointX = 0, basePointY = 0;
  int itemCount = 0;
  double fillAngle = 0, itemAngle = 0;
  int rotateItems = 0, polarMethod = 0;
};

// One at a time; made and read on the script thread.
class PaneWatch {
 public:
  explicit PaneWatch(HWND pane);
  ~PaneWatch();
  PaneWatch(const PaneWatch&) = delete;
  PaneWatch& operator=(const PaneWatch&) = delete;

  int paints() const;
  void resetPaints();
  // What the pane held at its last paint since the watch began (zeros before one).
  PanePolarValues lastPainted() const;

 private:
  HHOOK sent_ = nullptr;
  HHOOK queued_ = nullptr;
};

}  // namespace zvtest
