// The preview pane's redraw request and its gate.
#include "preview_redraw.h"

namespace zvarray {

int previewRedrawEnabled = 1;

void requestPreviewRedraw(CPreviewWnd& pane) {
  if (previewRedrawEnabled != 1 || !pane.GetSafeHwnd()) return;
  pane.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

}  // namespace zvarray
