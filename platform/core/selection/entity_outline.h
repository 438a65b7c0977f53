// An entity reduced to what picks, windows and snaps look at: straight segments, arcs,
// single points and, for a text, the box it fills. Coordinates are drawing units.
#pragma once
#include <optional>
#include <vector>
#include "zvdb_entity.h"

namespace zvcore {

struct Segment {
  ZvGePoint3d start;
  ZvGePoint3d end;
};

// Counter-clockwise from start by sweep (radians, 0 < sweep <= 2 pi); a circle is an arc
// with a full sweep and no ends.
struct ArcPiece {
  ZvGePoint3d center;
  double radius = 0.0;
  double start = 0.0;
  double sweep = 0.0;
  bool isFullCircle() const;
  ZvGePoint3d pointAt(double angle) const;
  bool containsAngle(double angle) const;
};

struct Box {
  double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
  bool contains(double x, double y) const;
};

struct Outline {
  std::vector<Segment> segments;
  std::vector<ArcPiece> arcs;
  std::vector<ZvGePoint3d> points;
  std::optional<Box> filledBox;  // a text: picked anywhere inside its box
  Box extents;
};

Outline outlineOf(const ZvDbEntity& entity);

}  // namespace zvcore
