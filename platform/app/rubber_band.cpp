// Painting the rubber band over the drawing's picture. The view paints the drawing and
// then the band into the same memory bitmap each time, so the band never marks the
// drawing and disappears with the next paint that has no band.
#include "rubber_band.h"
#include <vector>
#include "zvcore_host.h"

void paintRubberBand(HDC dc, const ViewTransform& view, const ZvInputRequest& request,
                     POINT cursor) {
  if (request.band == ZvInputRequest::NoBand) return;
  const POINT base = view.toPixel(request.basePoint[0], request.basePoint[1]);
  std::vector<POINT> corners;
  if (request.band == ZvInputRequest::RectangleBand) {
    corners = {base, {cursor.x, base.y}, cursor, {base.x, cursor.y}, base};
  } else {
    corners = {base, cursor};
  }
  HPEN pen = CreatePen(PS_SOLID, 1, kRubberBandColour);
  if (!ZV_CHECK_WIN32(pen)) return;
  HGDIOBJ previous = SelectObject(dc, pen);
  Polyline(dc, corners.data(), static_cast<int>(corners.size()));
  // Polyline leaves out the last pixel; the cursor's end belongs to a line band.
  SetPixelV(dc, corners.back().x, corners.back().y, kRubberBandColour);
  SelectObject(dc, previous);
  DeleteObject(pen);
}
