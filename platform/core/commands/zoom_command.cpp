// ZOOM: Extents (the whole drawing, or its limits when it is empty) or a Window by two
// corners; a point given at the first prompt is the window's first corner. The drawing
// view is asked to fit them.
#include <windows.h>
#include <algorithm>
#include "drawing_changes.h"
#include "drawing_commands.h"
#include "zvcore_host.h"
#include "zvcore_input.h"

namespace zvcore {

namespace {

// The view understands this message, registered by name so that the application's view
// and the core agree on it without sharing a header. LPARAM null: fit the drawing's
// extents (its limits when it is empty); otherwise it points to a window as four doubles
// (min x, min y, max x, max y). The view answers 1 when it fitted.
void fitView(const double* window) {
  static const UINT zoomMessage = RegisterWindowMessageW(L"ZvDrawingViewZoom");
  HWND view = zvedGetMorvDwgView();
  if (!view || !zoomMessage ||
      SendMessageW(view, zoomMessage, 0, reinterpret_cast<LPARAM>(window)) != 1) {
    refuseCommand(L"There is no drawing view to zoom.");
  }
}

void zoomWindow(const double first[3]) {
  double second[3];
  if (zvedGetCorner(first, L"Specify opposite corner: ", second) != ZV_NORMAL) return;
  if (first[0] == second[0] && first[1] == second[1]) {
    refuseCommand(L"The window has no size; the view stays as it is.");
    return;
  }
  const double window[4] = {std::min(first[0], second[0]), std::min(first[1], second[1]),
                            std::max(first[0], second[0]), std::max(first[1], second[1])};
  fitView(window);
}

}  // namespace

void zoomCommand() {
  zvedInitGet(0, L"Extents Window");
  double corner[3];
  const int code =
      zvedGetPoint(nullptr, L"Specify corner of window or [Extents/Window] <Extents>: ", corner);
  if (code == ZV_NORMAL) {
    zoomWindow(corner);
    return;
  }
  wchar_t keyword[133] = L"";
  if (code == ZV_KEYWORD) zvedGetInput(keyword);
  if (code == ZV_NONE || keyword[0] == L'E') {
    fitView(nullptr);
  } else if (keyword[0] == L'W' &&
             zvedGetPoint(nullptr, L"Specify first corner: ", corner) == ZV_NORMAL) {
    zoomWindow(corner);
  }
}

}  // namespace zvcore
