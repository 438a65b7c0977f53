// The drawing's entities: what every kind shares (layer, colour, motion, copy, the
// reference point and extents) and the kinds themselves.
#pragma once
#include <string>
#include <vector>
#include "zvdb_geometry.h"
#include "zvdb_object.h"

// Colour numbers of the classic 256-colour index.
enum { ZVDB_COLOR_BYBLOCK = 0, ZVDB_COLOR_BYLAYER = 256 };

class ZV_DB_API ZvDbEntity : public ZvDbObject {
  ZVDB_DECLARE_MEMBERS(ZvDbEntity);

  // Null until the entity is added to a database, which then puts it on layer "0".
  ZvDbObjectId layerId() const { return layer_; }
  // In a database, only a layer of that database that is not erased.
  ZvDb::Status setLayer(const ZvDbObjectId& layer);
  // 1 to 255, or ZVDB_COLOR_BYBLOCK, ZVDB_COLOR_BYLAYER.
  int colorIndex() const { return color_; }
  ZvDb::Status setColorIndex(int color);

  ZvDb::Status transformBy(const ZvGeRigidMotion& motion);
  ZvDb::Status moveBy(double dx, double dy, double dz = 0.0);
  ZvDb::Status rotateBy(double angle, const ZvGePoint3d& pivot);

  // The point the array engine moves along its path: a line's start, a circle's or an
  // arc's centre, a polyline's first vertex, a text's or a point's position.
  virtual ZvGePoint3d referencePoint() const = 0;
  // The smallest box around the entity; for a text an estimate from its height and
  // length, as the database knows no fonts.
  virtual void extents(ZvGePoint3d& min, ZvGePoint3d& max) const = 0;
  // kOk when every value is usable (finite coordinates, positive sizes).
  virtual ZvDb::Status checkGeometry() const = 0;

  // A new entity on its own with the same geometry, layer and colour.
  std::unique_ptr<ZvDbEntity> copy() const;

 protected:
  ZvDbEntity() = default;
  ZvDbEntity(const ZvDbEntity&) = default;
  virtual void applyMotion(const ZvGeRigidMotion& motion) = 0;

 private:
  ZvDbObjectId layer_;
  int color_ = ZVDB_COLOR_BYLAYER;
};

// What every kind of entity implements.
#define ZVDB_DECLARE_ENTITY_OVERRIDES()                            \
 public:                                                           \
  ZvGePoint3d referencePoint() const override;                     \
  void extents(ZvGePoint3d& min, ZvGePoint3d& max) const override; \
  ZvDb::Status checkGeometry() const override;                     \
                                                                   \
 protected:                                                        \
  void applyMotion(const ZvGeRigidMotion& motion) override;        \
                                                                   \
 private:                                                          \
  std::unique_ptr<ZvDbObject> duplicate() const override

class ZV_DB_API ZvDbLine : public ZvDbEntity {
  ZVDB_DECLARE_MEMBERS(ZvDbLine);
  ZvDbLine() = default;
  ZvDbLine(const ZvGePoint3d& start, const ZvGePoint3d& end) : start_(start), end_(end) {}

  const ZvGePoint3d& startPoint() const { return start_; }
  const ZvGePoint3d& endPoint() const { return end_; }
  ZvDb::Status setStartPoint(const ZvGePoint3d& point);
  ZvDb::Status setEndPoint(const ZvGePoint3d& point);

  ZVDB_DECLARE_ENTITY_OVERRIDES();

 private:
  ZvGePoint3d start_;
  ZvGePoint3d end_;
};

class ZV_DB_API ZvDbCircle : public ZvDbEntity {
  ZVDB_DECLARE_MEMBERS(ZvDbCircle);
  ZvDbCircle() = default;
  ZvDbCircle(const ZvGePoint3d& center, double radius) : center_(center), radius_(radius) {}

  const ZvGePoint3d& center() const { return center_; }
  double radius() const { return radius_; }
  ZvDb::Status setCenter(const ZvGePoint3d& center);
  ZvDb::Status setRadius(double radius);

  ZVDB_DECLARE_ENTITY_OVERRIDES();

 private:
  ZvGePoint3d center_;
  double radius_ = 1.0;
};

// Runs counter-clockwise from the start angle to the end angle (radians).
class ZV_DB_API ZvDbArc : public ZvDbEntity {
  ZVDB_DECLARE_MEMBERS(ZvDbArc);
  ZvDbArc() = default;
  ZvDbArc(const ZvGePoint3d& center, double radius, double startAngle, double endAngle)
      : center_(center), radius_(radius), start_(startAngle), end_(endAngle) {}

  const ZvGePoint3d& center() const { return center_; }
  double radius() const { return radius_; }
  double startAngle() const { return start_; }
  double endAngle() const { return end_; }
  ZvDb::Status setCenter(const ZvGePoint3d& center);
  ZvDb::Status setRadius(double radius);
  ZvDb::Status setAngles(double startAngle, double endAngle);

  ZVDB_DECLARE_ENTITY_OVERRIDES();

 private:
  ZvGePoint3d center_;
  double radius_ = 1.0;
  double start_ = 0.0;
  double end_ = 0.0;
};

// Segments through two or more vertices; closed joins the last to the first. Segment i
// starts at vertex i and bulges by the vertex's bulge: 0 is straight; otherwise it is an
// arc whose included angle is 4·atan(bulge), counter-clockwise when positive (1 is a half
// circle). Motions keep the bulges, since they turn and shift without mirroring. A
// polyline with arcs lies in one plane: its vertices share one height.
class ZV_DB_API ZvDbPolyline : public ZvDbEntity {
  ZVDB_DECLARE_MEMBERS(ZvDbPolyline);
  ZvDbPolyline() = default;
  // Straight segments.
  ZvDbPolyline(std::vector<ZvGePoint3d> vertices, bool closed)
      : vertices_(std::move(vertices)), bulges_(vertices_.size(), 0.0), closed_(closed) {}
  // One bulge per vertex; the last one's belongs to the closing segment.
  ZvDbPolyline(std::vector<ZvGePoint3d> vertices, std::vector<double> bulges, bool closed)
      : vertices_(std::move(vertices)), bulges_(std::move(bulges)), closed_(closed) {}

  const std::vector<ZvGePoint3d>& vertices() const { return vertices_; }
  const std::vector<double>& bulges() const { return bulges_; }
  bool isClosed() const { return closed_; }
  // Straight segments through the vertices.
  ZvDb::Status setVertices(std::vector<ZvGePoint3d> vertices);
  ZvDb::Status setVertices(std::vector<ZvGePoint3d> vertices, std::vector<double> bulges);
  ZvDb::Status setClosed(bool closed);

  // Segment i runs from vertex i to vertex i + 1, the closing one back to vertex 0.
  size_t segmentCount() const;
  const ZvGePoint3d& segmentEnd(size_t segment) const;
  // The arc that the segment bulges into; false for a straight one (a bulge of 0, or
  // both ends at one point).
  bool segmentArc(size_t segment, ZvGeArcSegment& arc) const;

  ZVDB_DECLARE_ENTITY_OVERRIDES();

 private:
  std::vector<ZvGePoint3d> vertices_;
  std::vector<double> bulges_;
  bool closed_ = false;
};

// One line of text from its insertion point, turned by its rotation (radians).
class ZV_DB_API ZvDbText : public ZvDbEntity {
  ZVDB_DECLARE_MEMBERS(ZvDbText);
  ZvDbText() = default;
  ZvDbText(const ZvGePoint3d& position, double height, std::wstring text, double rotation = 0.0)
      : position_(position), height_(height), text_(std::move(text)), rotation_(rotation) {}

  const ZvGePoint3d& position() const { return position_; }
  double height() const { return height_; }
  const std::wstring& textString() const { return text_; }
  double rotation() const { return rotation_; }
  ZvDb::Status setPosition(const ZvGePoint3d& position);
  ZvDb::Status setHeight(double height);
  ZvDb::Status setTextString(std::wstring text);
  ZvDb::Status setRotation(double rotation);

  ZVDB_DECLARE_ENTITY_OVERRIDES();

 private:
  ZvGePoint3d position_;
  double height_ = 1.0;
  std::wstring text_;
  double rotation_ = 0.0;
};

class ZV_DB_API ZvDbPoint : public ZvDbEntity {
  ZVDB_DECLARE_MEMBERS(ZvDbPoint);
  ZvDbPoint() = default;
  explicit ZvDbPoint(const ZvGePoint3d& position) : position_(position) {}

  const ZvGePoint3d& position() const { return position_; }
  ZvDb::Status setPosition(const ZvGePoint3d& position);

  ZVDB_DECLARE_ENTITY_OVERRIDES();

 private:
  ZvGePoint3d position_;
};
