// Paints the working drawing: its limits, the entities of layers that are on and thawed
// in their colours (the pickfirst set dotted), and the pickfirst set's grips.
#pragma once
#include <windows.h>
#include "view_transform.h"

void paintDrawing(HDC dc, const RECT& area, const ViewTransform& view);
