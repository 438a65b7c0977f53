// Writes a drawing as release-12 DXF: header variables, the line type, layer and text
// style tables, then model space.
#include "dxf_writer.h"
#include <cstdio>
#include "database_header.h"
#include "dxf_flags.h"
#include "dxf_header_variables.h"
#include "dxf_numbers.h"
#include "dxf_strings.h"
#include "geometry_checks.h"
#include "zvdb_open.h"

namespace zvdb::dxf {

// Builds the DXF text by appending pairs of a group code and a value to one string, out_. text()
// drives it: it resets the state, then writes header, tables and entities in the order the format
// expects, and hands the string over. All output ends up in group(), which right-aligns the code
// in three columns, so that 0 becomes two blanks and a 0, and puts the value on the next line.
// Layers and entities are opened for reading one at a time and closed once used; one that cannot
// be opened is counted and skipped.
void Writer::group(int code, std::string_view value) {
  char codeText[16];
  std::snprintf(codeText, sizeof codeText, "%3d\n", code);
  out_ += codeText;
  out_ += value;
  out_ += '\n';
}

void Writer::real(int code, double value) { group(code, formatReal(value)); }
void Writer::degrees(int code, double radians) { group(code, formatDegrees(radians)); }
void Writer::integer(int code, long value) { group(code, std::to_string(value)); }

// DXF keeps the axes of a point ten codes apart: base 10 gives 10, 20 and 30, base 11 gives 11, 21
// and 31.
void Writer::point(int baseCode, double x, double y, double z) {
  real(baseCode, x);
  real(baseCode + 10, y);
  real(baseCode + 20, z);
}

std::string Writer::text() {
  // Starts from nothing, so that a second call neither repeats text nor adds to the first call's
  // count. The move at the end leaves out_ in no particular state, which this clear also settles.
  out_.clear();
  leftOut_ = 0;
  header();
  tables();
  group(0, "SECTION");
  group(2, "BLOCKS");
  group(0, "ENDSEC");
  entities();
  group(0, "EOF");
  return std::move(out_);
}

void Writer::headerVariable(const char* name) { group(9, name); }

// Uses the code page that header() announces as $DWGCODEPAGE, so a reader decodes the names and
// texts the way they were encoded.
std::string Writer::encoded(const std::wstring& value) const {
  return encodeText(value, static_cast<TextEncoding>(zvdbDatabaseHeader(database_).codePage));
}

void Writer::header() {
  const DrawingHeader& h = zvdbDatabaseHeader(database_);
  group(0, "SECTION");
  group(2, "HEADER");
  headerVariable("$ACADVER");
  group(1, "AC1009");
  headerVariable("$DWGCODEPAGE");
  group(3, "ANSI_" + std::to_string(h.codePage));
  for (const PointVariable& v : kPointVariables) {
    headerVariable(v.name);
    // These variables are 2D: only x and y are written, with no group 30.
    real(10, (h.*v.field)[0]);
    real(20, (h.*v.field)[1]);
  }
  for (const ShortVariable& v : kShortVariables) {
    headerVariable(v.name);
    integer(70, h.*v.field);
  }
  for (const AngleVariable& v : kAngleVariables) {
    headerVariable(v.name);
    degrees(50, h.*v.field);
  }
  group(0, "ENDSEC");
}

void Writer::tables() {
  group(0, "SECTION");
  group(2, "TABLES");
  // Line types come before layers, since each layer entry names CONTINUOUS in its group 6.
  lineTypeTable();
  layerTable();
  styleTable();
  group(0, "ENDSEC");
}

// Already opens the first entry, so the caller goes straight on with that entry's own groups. It
// suits tables of one fixed entry; layerTable() writes its own start because it opens an entry
// only once the layer is open.
void Writer::tableStart(const char* name, size_t entries) {
  group(0, "TABLE");
  group(2, name);
  integer(70, static_cast<long>(entries));
  group(0, name);
}

void Writer::lineTypeTable() {
  tableStart("LTYPE", 1);
  group(2, "CONTINUOUS");
  integer(70, 0);
  group(3, "Solid line");
  integer(72, 65);
  integer(73, 0);
  real(40, 0.0);
  group(0, "ENDTAB");
}

void Writer::layerTable() {
  std::vector<ZvDbObjectId> ids = database_.layerIds();
  group(0, "TABLE");
  group(2, "LAYER");
  // An upper bound: layers skipped below are counted here too.
  integer(70, static_cast<long>(ids.size()));
  for (const ZvDbObjectId& id : ids) {
    ZvDbLayerTableRecord* layer = nullptr;
    // Nothing of the entry is written before the open succeeds, so a skipped layer leaves no half
    // entry behind.
    if (zvdbOpenObject(layer, id, ZvDb::kForRead) != ZvDb::kOk) {
      ++leftOut_;
      continue;
    }
    group(0, "LAYER");
    group(2, encoded(layer->name()));
    integer(70, (layer->isFrozen() ? kLayerFrozen : 0) | (layer->isLocked() ? kLayerLocked : 0));
    // The sign carries the off state: colour 7 is written as 7 when the layer is on and as -7 when
    // it is off.
    integer(62, layer->isOff() ? -layer->colorIndex() : layer->colorIndex());
    group(6, "CONTINUOUS");
    layer->close();
  }
  group(0, "ENDTAB");
}

void Writer::styleTable() {
  tableStart("STYLE", 1);
  group(2, "STANDARD");
  integer(70, 0);
  real(40, 0.0);
  real(41, 1.0);
  real(50, 0.0);
  integer(71, 0);
  real(42, 0.2);
  group(3, "txt");
  group(4, "");
  group(0, "ENDTAB");
}

void Writer::entities() {
  group(0, "SECTION");
  group(2, "ENTITIES");
  for (const ZvDbObjectId& id : database_.entityIds()) {
    ZvDbEntity* entity = nullptr;
    if (zvdbOpenObject(entity, id, ZvDb::kForRead) != ZvDb::kOk) {
      ++leftOut_;
      continue;
    }
    // The local pointer hides the method of the same name, hence this->.
    this->entity(*entity);
    entity->close();
  }
  group(0, "ENDSEC");
}

std::string Writer::layerName(const ZvDbEntity& entity) {
  // Layer "0" stands in when the entity's layer cannot be opened. The entity is still written, so
  // leftOut_ does not change.
  std::wstring name = L"0";
  ZvDbLayerTableRecord* layer = nullptr;
  if (zvdbOpenObject(layer, entity.layerId(), ZvDb::kForRead) == ZvDb::kOk) {
    name = layer->name();
    layer->close();
  }
  return encoded(name);
}

void Writer::entityStart(const char* kind, const ZvDbEntity& entity) {
  group(0, kind);
  group(8, layerName(entity));
  // An entity without group 62 takes its layer's colour, so only other colours are written.
  if (entity.colorIndex() != ZVDB_COLOR_BYLAYER) integer(62, entity.colorIndex());
}

// Picks the DXF form by the entity's class; a class not listed writes nothing. A pointer declared
// in one condition stays in scope in the later branches, so point and polyline there hide the
// methods and need this->.
void Writer::entity(const ZvDbEntity& entity) {
  if (auto line = dynamic_cast<const ZvDbLine*>(&entity)) {
    entityStart("LINE", entity);
    point(10, line->startPoint());
    point(11, line->endPoint());
  } else if (auto circle = dynamic_cast<const ZvDbCircle*>(&entity)) {
    entityStart("CIRCLE", entity);
    point(10, circle->center());
    real(40, circle->radius());
  } else if (auto arc = dynamic_cast<const ZvDbArc*>(&entity)) {
    entityStart("ARC", entity);
    point(10, arc->center());
    real(40, arc->radius());
    degrees(50, arc->startAngle());
    degrees(51, arc->endAngle());
  } else if (auto text = dynamic_cast<const ZvDbText*>(&entity)) {
    entityStart("TEXT", entity);
    point(10, text->position());
    real(40, text->height());
    group(1, encoded(text->textString()));
    degrees(50, text->rotation());
  } else if (auto point = dynamic_cast<const ZvDbPoint*>(&entity)) {
    entityStart("POINT", entity);
    this->point(10, point->position());
  } else if (auto polyline = dynamic_cast<const ZvDbPolyline*>(&entity)) {
    this->polyline(*polyline);
  }
}

// A flat polyline is a 2D polyline at its elevation, its arcs as bulges (group 42) on the
// vertices they start at; one whose vertices differ in height is a 3D polyline, which has
// no arcs.
void Writer::polyline(const ZvDbPolyline& polyline) {
  const std::vector<ZvGePoint3d>& vertices = polyline.vertices();
  const std::vector<double>& bulges = polyline.bulges();
  bool flat = areAtOneHeight(vertices);
  // Looked up once for the vertices and SEQEND, which repeat the layer of the polyline.
  std::string layer = layerName(polyline);
  entityStart("POLYLINE", polyline);
  integer(66, 1);
  // Only z counts here: it is the elevation of a 2D polyline. front() needs at least one vertex.
  point(10, 0.0, 0.0, flat ? vertices.front().z : 0.0);
  integer(70, (polyline.isClosed() ? kPolylineClosed : 0) | (flat ? 0 : kPolyline3d));
  for (size_t i = 0; i < vertices.size(); ++i) {
    group(0, "VERTEX");
    group(8, layer);
    point(10, vertices[i]);
    // Bulge i belongs to the segment from vertex i to the next, so both lists must be equally
    // long. A missing group 42 means a straight segment.
    if (bulges[i] != 0.0) real(42, bulges[i]);
    if (!flat) integer(70, kVertex3d);
  }
  group(0, "SEQEND");
  group(8, layer);
}

}  // namespace zvdb::dxf
