// The rubber band of a prompt with a base point: a line from the base point to the
// cursor, or a rectangle with the base point and the cursor at opposite corners.
#pragma once
#include <windows.h>
#include "view_transform.h"
#include "zvcore_input.h"

// The band's colour: apart from the white paper, the grey limits and the blue grips.
constexpr COLORREF kRubberBandColour = RGB(128, 0, 128);

// Paints the request's band (nothing when it has none) onto a picture of the drawing;
// cursor is a client pixel.
void paintRubberBand(HDC dc, const ViewTransform& view, const ZvInputRequest& request,
                     POINT cursor);
