// LINE and PLINE: a chain of points until Enter, with Undo (the last point) and Close on
// the way. The drawing follows the chain after every point, so what is drawn stays
// when the command is cancelled.
#include <vector>
#include "command_line.h"
#include "drawing_changes.h"
#include "drawing_commands.h"
#include "zvcore_input.h"
#include "zvdb_open.h"

namespace zvcore {

namespace {

using Points = std::vector<ZvGePoint3d>;

// Keeps entities of the drawing matching the chain's points.
class ChainDrawing {
 public:
  virtual ~ChainDrawing() = default;
  virtual void follow(const Points& points, bool closed) = 0;
};

ZvGePoint3d pointOf(const double p[3]) { return {p[0], p[1], p[2]}; }

// Close needs two segments to close over.
constexpr size_t kPointsToClose = 3;

void askChain(ChainDrawing& drawing) {
  double point[3];
  if (zvedGetPoint(nullptr, L"Specify first point: ", point) != ZV_NORMAL) return;
  Points points{pointOf(point)};
  for (;;) {
    const bool canClose = points.size() >= kPointsToClose;
    zvedInitGet(0, canClose ? L"Close Undo" : L"Undo");
    const double last[3] = {points.back().x, points.back().y, points.back().z};
    const int code = zvedGetPoint(
        last,
        canClose ? L"Specify next point or [Close/Undo]: " : L"Specify next point or [Undo]: ",
        point);
    if (code == ZV_NORMAL) {
      if (pointOf(point) == points.back()) {
        CommandLine::instance().message(
            L"The point is the previous one; a segment needs two points.");
        continue;
      }
      points.push_back(pointOf(point));
    } else if (code == ZV_KEYWORD) {
      wchar_t keyword[133] = L"";
      zvedGetInput(keyword);
      if (keyword[0] == L'C') {
        drawing.follow(points, true);
        return;
      }
      if (points.size() == 1) {
        CommandLine::instance().message(L"Nothing to undo.");
        continue;
      }
      points.pop_back();
    } else {
      return;
    }
    drawing.follow(points, false);
  }
}

// LINE: one line per segment.
class LineChain : public ChainDrawing {
 public:
  void follow(const Points& points, bool closed) override {
    const size_t wanted = points.size() - 1 + (closed ? 1 : 0);
    while (lines_.size() > wanted) {
      eraseFromDrawing(lines_.back());
      lines_.pop_back();
    }
    while (lines_.size() < wanted) {
      const size_t from = lines_.size();
      const ZvGePoint3d& to = from + 1 < points.size() ? points[from + 1] : points.front();
      ZvDbObjectId id;
      if (!appendToDrawing(std::make_unique<ZvDbLine>(points[from], to), &id)) return;
      lines_.push_back(id);
    }
  }

 private:
  std::vector<ZvDbObjectId> lines_;
};

// PLINE: one polyline through every point, made at the second point.
class PolylineChain : public ChainDrawing {
 public:
  void follow(const Points& points, bool closed) override {
    if (points.size() < 2) {
      if (!polyline_.isNull()) eraseFromDrawing(polyline_);
      polyline_.setNull();
      return;
    }
    if (polyline_.isNull()) {
      appendToDrawing(std::make_unique<ZvDbPolyline>(points, closed), &polyline_);
      return;
    }
    ZvDbPolyline* polyline = nullptr;
    if (zvdbOpenObject(polyline, polyline_, ZvDb::kForWrite) != ZvDb::kOk) return;
    polyline->setVertices(points);
    polyline->setClosed(closed);
    polyline->close();
  }

 private:
  ZvDbObjectId polyline_;
};

}  // namespace

void lineCommand() {
  LineChain lines;
  askChain(lines);
}

void plineCommand() {
  PolylineChain polyline;
  askChain(polyline);
}

}  // namespace zvcore
