// Paints the working drawing with GDI: lines and straight segments as they are; circles,
// arcs and polylines' arc segments as polylines fine enough for their size on screen;
// texts with a font of their height; points as small crosses.
#include "drawing_painter.h"
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>
#include "arc_points.h"
#include "color_index.h"
#include "entity_grips.h"
#include "zvcore_selection.h"
#include "zvdb.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr int kGripHalfSize = 3;         // pixels either side of a grip's point
constexpr int kPointArm = 3;             // pixels of a point's cross
constexpr double kPixelsPerSegment = 3;  // along a circle or arc
constexpr int kMaxArcSegments = 2048;
const COLORREF kBackground = RGB(255, 255, 255);
const COLORREF kLimits = RGB(200, 200, 200);
const COLORREF kGrip = RGB(0, 0, 255);

struct LayerLook {
  COLORREF colour;
  bool shown;
};

// Looks up the layers once per painting, so entities need not open their layer one by one. A layer
// that cannot be opened gets no entry, and paintEntities then leaves its entities out.
std::map<unsigned long long, LayerLook> layerLooks(const ZvDbDatabase& database) {
  std::map<unsigned long long, LayerLook> looks;
  for (const ZvDbObjectId& id : database.layerIds()) {
    ZvDbLayerTableRecord* layer = nullptr;
    if (zvdbOpenObject(layer, id, ZvDb::kForRead) != ZvDb::kOk) continue;
    looks[id.handle()] = {colorOfIndex(layer->colorIndex()), !layer->isOff() && !layer->isFrozen()};
    layer->close();
  }
  return looks;
}

// Pens made while painting, deleted when it ends.
class Pens {
 public:
  Pens() = default;
  Pens(const Pens&) = delete;
  Pens& operator=(const Pens&) = delete;
  // A pen must not be selected into a device context when it is deleted, so paintEntities puts the
  // previous pen back before this runs.
  ~Pens() {
    for (auto& made : pens_) DeleteObject(made.second);
  }
  HPEN get(COLORREF colour, bool dotted) {
    // A new key starts with a null handle, so a pen is created at the first request for its colour
    // and style and shared from then on.
    HPEN& pen = pens_[{colour, dotted}];
    if (!pen) pen = CreatePen(dotted ? PS_DOT : PS_SOLID, 1, colour);
    return pen;
  }

 private:
  std::map<std::pair<COLORREF, bool>, HPEN> pens_;
};

// Draws with whatever pen the caller has selected; only texts and grips bring their own colour.
// The view is held by reference and must outlive the painter.
class Painter {
 public:
  Painter(HDC dc, const ViewTransform& view) : dc_(dc), view_(view) {}

  void path(const std::vector<ZvGePoint3d>& points) {
    std::vector<POINT> pixels;
    pixels.reserve(points.size());
    for (const ZvGePoint3d& p : points) pixels.push_back(view_.toPixel(p.x, p.y));
    if (pixels.size() >= 2) Polyline(dc_, pixels.data(), static_cast<int>(pixels.size()));
  }

  // Fine enough for the arc's length on screen; a negative sweep runs clockwise.
  std::vector<ZvGePoint3d> arcPoints(const ZvGePoint3d& centre, double radius, double start,
                                     double sweep) {
    // The length in pixels: a full circle of radius 10 at 5 pixels per unit is about 314 long and
    // gets 104 segments. The lower bound of 8 keeps tiny circles from collapsing, and the upper
    // one limits the work when zoomed far in.
    const double length = radius * std::fabs(sweep) * view_.scale();
    const int segments =
        std::clamp(static_cast<int>(length / kPixelsPerSegment), 8, kMaxArcSegments);
    return pointsAlongArc(centre, radius, start, sweep, segments);
  }

  void arc(const ZvGePoint3d& centre, double radius, double start, double sweep) {
    path(arcPoints(centre, radius, start, sweep));
  }

  // One path from the first vertex through each segment's end, along the arcs of the
  // bulged segments; each arc ends on its vertex exactly.
  void polyline(const ZvDbPolyline& shape) {
    // Needs at least one vertex, as front() on an empty list is undefined.
    std::vector<ZvGePoint3d> points{shape.vertices().front()};
    for (size_t segment = 0; segment < shape.segmentCount(); ++segment) {
      ZvGeArcSegment curve;
      if (shape.segmentArc(segment, curve)) {
        const std::vector<ZvGePoint3d> along =
            arcPoints(curve.center, curve.radius, curve.start, curve.sweep);
        // Both ends of the arc are dropped: the start is already in the path and the exact vertex
        // is added below. At least 8 segments mean 9 points or more, so the shortened range is
        // valid; 9 points add 7.
        points.insert(points.end(), along.begin() + 1, along.end() - 1);
      }
      points.push_back(shape.segmentEnd(segment));
    }
    path(points);
  }

  void text(const ZvDbText& text, COLORREF colour) {
    const double height = text.height() * view_.scale();
    // Text less than a pixel high could not be read, so no font is made for it.
    if (height < 1.0) return;
    LOGFONTW look{};
    // A negative height asks GDI for the character height rather than the cell height. The cap
    // keeps the number within LONG at extreme zoom.
    look.lfHeight = -static_cast<LONG>(std::lround(std::min(height, 1e5)));
    // GDI turns fonts in tenths of a degree.
    look.lfEscapement = look.lfOrientation =
        static_cast<LONG>(std::lround(text.rotation() * 3600.0 / kTwoPi));
    look.lfCharSet = DEFAULT_CHARSET;
    lstrcpyW(look.lfFaceName, L"Arial");
    HFONT font = CreateFontIndirectW(&look);
    if (!font) return;
    HGDIOBJ previous = SelectObject(dc_, font);
    SetTextColor(dc_, colour);
    const POINT at = view_.toPixel(text.position().x, text.position().y);
    TextOutW(dc_, at.x, at.y, text.textString().c_str(),
             static_cast<int>(text.textString().size()));
    // The font has to be out of the device context before it can be deleted.
    SelectObject(dc_, previous);
    DeleteObject(font);
  }

  void cross(const ZvGePoint3d& p) {
    const POINT at = view_.toPixel(p.x, p.y);
    MoveToEx(dc_, at.x - kPointArm, at.y, nullptr);
    // LineTo leaves out its end pixel, so the extra 1 makes both arms equal: 3 + 1 + 3 = 7 pixels.
    LineTo(dc_, at.x + kPointArm + 1, at.y);
    MoveToEx(dc_, at.x, at.y - kPointArm, nullptr);
    LineTo(dc_, at.x, at.y + kPointArm + 1);
  }

  void draw(const ZvDbEntity& entity, COLORREF colour) {
    if (entity.isKindOf(ZvDbLine::desc())) {
      const auto& line = static_cast<const ZvDbLine&>(entity);
      path({line.startPoint(), line.endPoint()});
    } else if (entity.isKindOf(ZvDbCircle::desc())) {
      const auto& circle = static_cast<const ZvDbCircle&>(entity);
      arc(circle.center(), circle.radius(), 0.0, kTwoPi);
    } else if (entity.isKindOf(ZvDbArc::desc())) {
      const auto& shape = static_cast<const ZvDbArc&>(entity);
      arc(shape.center(), shape.radius(), shape.startAngle(), arcSweep(shape));
    } else if (entity.isKindOf(ZvDbPolyline::desc())) {
      polyline(static_cast<const ZvDbPolyline&>(entity));
    } else if (entity.isKindOf(ZvDbText::desc())) {
      text(static_cast<const ZvDbText&>(entity), colour);
    } else {
      // Points and kinds without a branch of their own are marked by a cross at their reference
      // point.
      cross(entity.referencePoint());
    }
  }

  void grip(const ZvGePoint3d& p) {
    const POINT at = view_.toPixel(p.x, p.y);
    // FillRect leaves out the right and bottom edges, so the extra 1 centres a square of 7 by 7
    // pixels on the point.
    const RECT square{at.x - kGripHalfSize, at.y - kGripHalfSize, at.x + kGripHalfSize + 1,
                      at.y + kGripHalfSize + 1};
    HBRUSH brush = CreateSolidBrush(kGrip);
    FillRect(dc_, &square, brush);
    DeleteObject(brush);
  }

 private:
  HDC dc_;
  const ViewTransform& view_;
};

COLORREF entityColour(const ZvDbEntity& entity, const LayerLook& layer) {
  const int index = entity.colorIndex();
  if (index == ZVDB_COLOR_BYLAYER) return layer.colour;
  // An entity coloured by block is drawn as index 7, which is black on this background.
  return colorOfIndex(index == ZVDB_COLOR_BYBLOCK ? 7 : index);
}

void paintLimits(HDC dc, const ZvDbDatabase& database, const ViewTransform& view) {
  const POINT low = view.toPixel(database.limmin().x, database.limmin().y);
  const POINT high = view.toPixel(database.limmax().x, database.limmax().y);
  // Drawing y runs up and pixel y runs down, so the upper limit gives the top edge. The 1 added
  // right and below puts the frame on the limits themselves, as those edges are excluded.
  const RECT limits{low.x, high.y, high.x + 1, low.y + 1};
  HBRUSH brush = CreateSolidBrush(kLimits);
  FrameRect(dc, &limits, brush);
  DeleteObject(brush);
}

std::set<unsigned long long> pickfirstHandles(const ZvDbDatabase& database) {
  std::set<unsigned long long> handles;
  for (const ZvDbObjectId& id : zvcorePickfirstEntities()) {
    // A handle identifies an object only within its own database, so a selection from another
    // drawing could otherwise mark the wrong entity here.
    if (id.databaseSerial() == database.serial()) handles.insert(id.handle());
  }
  return handles;
}

// The visible entities in their colours, the selected ones dotted; their grips are
// gathered to be painted over everything.
std::vector<ZvGePoint3d> paintEntities(HDC dc, const ZvDbDatabase& database, Painter& painter) {
  const std::map<unsigned long long, LayerLook> layers = layerLooks(database);
  const std::set<unsigned long long> selected = pickfirstHandles(database);
  std::vector<ZvGePoint3d> grips;
  Pens pens;
  // Selected only to learn which pen was there before, so that it can be restored at the end.
  HGDIOBJ previousPen = SelectObject(dc, GetStockObject(BLACK_PEN));
  for (const ZvDbObjectId& id : database.entityIds()) {
    ZvDbEntity* entity = nullptr;
    if (zvdbOpenObject(entity, id, ZvDb::kForRead) != ZvDb::kOk) continue;
    const auto layer = layers.find(entity->layerId().handle());
    if (layer != layers.end() && layer->second.shown) {
      const COLORREF colour = entityColour(*entity, layer->second);
      const bool isSelected = selected.count(id.handle()) > 0;
      SelectObject(dc, pens.get(colour, isSelected));
      painter.draw(*entity, colour);
      if (isSelected) {
        const std::vector<ZvGePoint3d> points = gripPoints(*entity);
        grips.insert(grips.end(), points.begin(), points.end());
      }
    }
    // Closed for hidden entities too, since every successful open needs its close.
    entity->close();
  }
  // Must come before the return, where the Pens object deletes the pens, one of which may still be
  // selected.
  SelectObject(dc, previousPen);
  return grips;
}

}  // namespace

void paintDrawing(HDC dc, const RECT& area, const ViewTransform& view) {
  HBRUSH background = CreateSolidBrush(kBackground);
  // The background is filled before the database check, so the view is cleared even when there is
  // no drawing.
  FillRect(dc, &area, background);
  DeleteObject(background);
  const ZvDbDatabase* database = zvdbHostApplicationServices()->workingDatabase();
  if (!database) return;
  paintLimits(dc, *database, view);
  // Keeps the gaps of dotted lines and the surroundings of letters from being filled with the
  // background colour.
  SetBkMode(dc, TRANSPARENT);
  SetTextAlign(dc, TA_BASELINE | TA_LEFT);
  Painter painter(dc, view);
  // paintEntities finishes before the loop starts, so no entity covers a grip.
  for (const ZvGePoint3d& p : paintEntities(dc, *database, painter)) painter.grip(p);
}
