// The preview pane's redraw request and the module-level gate that holds it back.
#pragma once

#include "preview_pane.h"

namespace zvarray {

// 1 at load. The pages hold it at 0 while they check all their fields in one pass, so
// that the pass does not repaint the pane once per field.
extern int previewRedrawEnabled;

// Repaints the whole pane now, background and schematic, inside the caller's handler;
// nothing while the gate is closed or the pane has no window.
void requestPreviewRedraw(CPreviewWnd& pane);

}  // namespace zvarray
