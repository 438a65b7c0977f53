// The objects the Array dialog works on: the pickfirst set when it opens, a new selection
// by the user, the removal of objects on locked layers, and the count text.
#pragma once
#include "afxwin.h"
#include "array_settings.h"
#include "zvcore_result.h"

namespace zvarray {

// Takes the objects selected before the command into settings.selectionSet; returns how
// many of them are usable.
int getPickfirstSelection(ArraySettings& settings);
// Clears the pickfirst set, releases the old set and asks the user for a new one into
// settings.selectionSet: the host's result (ZV_CANCEL when the user pressed Escape).
int reselectObjects(ArraySettings& settings);
// Removes the objects on locked layers from set, with a warning when there were any, and
// entries that no longer name an entity of a live drawing or name an erased one. Returns
// the number kept; 0 when there is no current drawing.
int removeLockedLayerObjects(ArraySettings& settings, zv_name set);
void showSelectionCount(CWnd& dialog, int count);

// No objects stay selected or gripped in the drawing.
void clearPickfirst();
// Frees settings.selectionSet, if there is one, and leaves it empty.
void releaseSelection(ArraySettings& settings);

}  // namespace zvarray
