// The host's selection sets: named sets of entities (two-word names, both 0 = none), the
// pickfirst set and its grips, and the reference point of the current selection.
#pragma once
#include <vector>
#include "zvcore_result.h"
#include "zvdb_geometry.h"
#include "zvdb_object_id.h"
#include "zvexport.h"

// Fills `set` with a new selection. mode (with or without "_", any case): "_I" the
// pickfirst set; "_X" every entity; "_L" the last entity; null or empty: interactive,
// "Select objects: " until an empty response or a right click, each step followed by
// "N found": a pick selects the nearest visible entity within the pick aperture; a pick
// beside every entity opens a window to the opposite corner (rightward: what lies
// inside; leftward: a crossing, what it touches); typed ALL (all but frozen layers),
// L, W x,y x,y, C x,y x,y (or W, C asking for the corners), P (the previous
// selection), a point; a set among zvedCommandS's arguments adds its entities.
// pt1, pt2 (three doubles each) and filter are accepted for callers and unused.
// ZV_NORMAL with a set; ZV_ERROR and no set when nothing was selected or a response
// from an argument list was refused; ZV_CANCEL (no set) when the user pressed Escape.
ZV_CORE_API int zvedSSGet(const wchar_t* mode, const void* pt1, const void* pt2,
                          const struct resbuf* filter, zv_name set);
ZV_CORE_API int zvedSSLength(const zv_name set, int* length);
// The entity name at index into entity.
ZV_CORE_API int zvedSSName(const zv_name set, int index, zv_name entity);
// Adds an entity to a set; with a null set name a new set is made. result receives the
// set's name.
ZV_CORE_API int zvedSSAdd(const zv_name entity, const zv_name set, zv_name result);
ZV_CORE_API int zvedSSDel(const zv_name entity, const zv_name set);
// Releases the set; ZV_ERROR for a freed or unknown name.
ZV_CORE_API int zvedSSFree(const zv_name set);
// Makes `set` the pickfirst set, shown with grips; an empty name clears both.
// `unused` is accepted for callers.
ZV_CORE_API int zvedSSSetFirst(const zv_name set, const zv_name unused);
// Sets alive now: a test can see that none leaked.
ZV_CORE_API int zvcoreLiveSelectionSetCount();
// The reference point of the last object of the current selection, the selection set
// made most recently that is still alive; false (point unchanged) when there is none,
// when it is empty or when its last object cannot be opened.
ZV_CORE_API bool getBasePoint(ZvGePoint3d& point);

// The pickfirst set as the application shows it: its entities in order, and a listener
// called after every change (set, cleared, or entities gone after an undo or abort).
ZV_CORE_API std::vector<ZvDbObjectId> zvcorePickfirstEntities();
typedef void (*ZvPickfirstListener)();
ZV_CORE_API void zvcoreSetPickfirstListener(ZvPickfirstListener listener);

// For the command runner around a command with ZV_CMD_USEPICKSET, called while that
// command's run is the innermost one: while held, the command's next plain zvedSSGet
// (no mode) returns the pickfirst set at once without prompting and ends the hold.
// Commands it starts in turn are not answered from the hold. Holding with an empty
// pickfirst set holds nothing.
ZV_CORE_API void zvcoreHoldPickfirstForCommand();
ZV_CORE_API void zvcoreReleasePickfirstHold();
ZV_CORE_API bool zvcorePickfirstHeld();

// Picking in the drawing, in drawing units: a pick selects the nearest entity within
// the pick aperture (default 0.1), and a running object snap takes a point within the
// snap aperture (default 0.2). The drawing view sets both from its scale.
ZV_CORE_API void zvcoreSetPickAperture(double drawingUnits);
ZV_CORE_API double zvcorePickAperture();
ZV_CORE_API void zvcoreSetSnapAperture(double drawingUnits);
ZV_CORE_API double zvcoreSnapAperture();

// Running object snaps under OSMODE (1 endpoint, 4 centre, 32 intersection) over the
// visible entities of the working drawing: true when a snap point lies within the snap
// aperture of in, and out is the nearest one; false and out = in otherwise (in and out
// may be the same array). Point input applies it to coordinates from picks, scripts and
// argument lists, never to typed ones.
ZV_CORE_API bool zvcoreSnapPoint(const double in[3], double out[3]);

// Test hosts: frees every set, clears the pickfirst set, its hold and the previous
// selection, and puts the apertures back to their defaults.
ZV_CORE_API void zvcoreResetSelection();
