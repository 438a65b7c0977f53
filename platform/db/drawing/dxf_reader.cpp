// Reading DXF of release 12 and later: the header variables the drawing keeps, the layer
// table, and the entity kinds it holds (a later release's LWPOLYLINE as its polyline);
// other sections, tables and entity kinds are passed over, and what the drawing loses is
// counted by kind.
#include "dxf_reader.h"
#include <algorithm>
#include <cmath>
#include "database_header.h"
#include "dxf_flags.h"
#include "dxf_header_variables.h"
#include "dxf_lost_properties.h"
#include "dxf_numbers.h"
#include "dxf_strings.h"
#include "zvdb_open.h"

namespace zvdb::dxf {

// Gathers the groups that belong to one opening group, such as LINE or $ACADVER, so they can be
// looked up by code in whatever order the file wrote them. Reader::collect fills it, and Values
// reads numbers out of it. The pointers lead into the reader's group vector, which must outlive
// this object and must not change meanwhile. find returns the first group of a code, or null, so
// an entity that repeats codes has to walk groups itself, as lightweightPolyline does.
struct Fields {
  std::string_view kind;
  size_t line = 0;                                 // of the group that opened them
  TextEncoding encoding = TextEncoding::kWestern;  // of the file's text values
  std::vector<const Group*> groups;

  const Group* find(int code) const {
    for (const Group* group : groups) {
      if (group->code == code) return group;
    }
    return nullptr;
  }
};

namespace {

// One line for each kind of loss, however often it happened.
std::wstring lossMessage(const std::wstring& what, size_t firstLine, int count) {
  if (count == 1) return what + L" (once, on line " + std::to_wstring(firstLine) + L").";
  return what + L" (" + std::to_wstring(count) + L" times, the first on line " +
         std::to_wstring(firstLine) + L").";
}

// The codes whose values are written in degrees. Values::real sends them through parseDegrees, so
// the start, end and rotation that entity reads from 50 and 51 are already radians.
bool isAngleCode(int code) { return code >= 50 && code <= 58; }

// Number values of one entity, table entry or header variable, read with checks.
class Values {
 public:
  // Keeps references only: the fields and the error string must both outlive it. The reader passes
  // report_.error, so a check that returns false has already written the message, and the caller
  // just returns false.
  Values(const Fields& fields, std::wstring& error) : fields_(fields), error_(error) {}

  // A real of the code (an angle in radians for codes 50 to 58), or fallback when
  // absent; false with the error set when it is not a number.
  bool real(int code, double& value, double fallback) {
    const Group* group = fields_.find(code);
    if (!group) {
      value = fallback;
      return true;
    }
    return real(*group, value);
  }

  // The real of one group, for entities that repeat a code.
  bool real(const Group& group, double& value) {
    bool parsed =
        isAngleCode(group.code) ? parseDegrees(group.value, value) : parseReal(group.value, value);
    return parsed || bad(group, L"a number");
  }

  bool required(int code, double& value) {
    // The lookup comes first because real() would take an absent group as its fallback and report
    // success. The 0.0 passed below is therefore not used.
    if (!fields_.find(code)) return missing(code);
    return real(code, value, 0.0);
  }

  // x and y required, z 0 when absent.
  bool point(int baseCode, ZvGePoint3d& p) {
    // The y and z codes follow from the x code: base 11 reads 11, 21 and 31. The chain stops at
    // the first failure, so the error names the first bad coordinate.
    return required(baseCode, p.x) && required(baseCode + 10, p.y) && real(baseCode + 20, p.z, 0.0);
  }

  bool integer(int code, long& value, long fallback, long min, long max) {
    const Group* group = fields_.find(code);
    if (!group) {
      value = fallback;
      return true;
    }
    if (!parseInteger(group->value, value)) return bad(*group, L"a whole number");
    // The value is already stored when the range check fails, so a caller must not use it after
    // false. Both limits are allowed.
    if (value < min || value > max) {
      return bad(*group, L"a number from " + std::to_wstring(min) + L" to " + std::to_wstring(max));
    }
    return true;
  }

  bool positive(int code, double& value) {
    if (!required(code, value)) return false;
    // Written as "greater than 0" so that zero, negative numbers and a NaN all fail. The find
    // cannot be null here, because required() has just found the group.
    return value > 0.0 || bad(*fields_.find(code), L"a positive number");
  }

 private:
  bool missing(int code) {
    error_ = lineMessage(fields_.line, shownValue(fields_.kind, fields_.encoding) +
                                           L" has no group " + std::to_wstring(code));
    return false;
  }

  bool bad(const Group& group, const std::wstring& expected) {
    // A group's line is that of its code, and the value stands on the next one; hence the + 1,
    // here and wherever the reader reports a bad value.
    error_ = lineMessage(group.line + 1, quotedValue(group.value, fields_.encoding) +
                                             L" in group " + std::to_wstring(group.code) + L" of " +
                                             shownValue(fields_.kind, fields_.encoding) +
                                             L" is not " + expected);
    return false;
  }

  const Fields& fields_;
  std::wstring& error_;
};

}  // namespace

// Returns false in every case, so that callers can write "return fail(...)". The false then passes
// up through section() to read(), which stops at the first error.
bool Reader::fail(size_t line, const std::wstring& message) {
  report_.error = lineMessage(line, message);
  return false;
}

// The line after the last one of the file.
size_t Reader::endLine() const { return groups_.empty() ? 1 : groups_.back().line + 2; }

// False at the end of the groups, so a negated test needs its own atEnd() check or a loop on it
// would run past the end. The value is compared without its surrounding blanks, and case matters.
bool Reader::isAt(int code, std::string_view value) const {
  return !atEnd() && current().code == code && trimmed(current().value) == value;
}

// Expects to stand on the opening group and leaves at_ on the next group of code 0 or stopCode,
// which the caller looks at next. Reaching the end of the groups is an error, since at least EOF
// has to follow.
bool Reader::collect(Fields& fields, int stopCode) {
  fields.kind = trimmed(current().value);
  fields.line = current().line;
  fields.encoding = encoding_;
  fields.groups.clear();
  for (++at_; !atEnd() && current().code != 0 && current().code != stopCode; ++at_) {
    fields.groups.push_back(&current());
  }
  return !atEnd() || fail(endLine(), L"the file ends inside " + shown(fields.kind));
}

// Each pass reads one whole section. Losses go into the report only on reaching EOF, in the map's
// order by text, and groups after EOF are not looked at.
bool Reader::read() {
  while (!atEnd()) {
    if (isAt(0, "EOF")) {
      for (const auto& [what, where] : skipped_)
        report_.skipped.push_back(lossMessage(what, where.first, where.second));
      return true;
    }
    if (!section()) return false;
  }
  return fail(endLine(), L"the file ends without EOF");
}

bool Reader::section() {
  if (!isAt(0, "SECTION")) {
    return fail(current().line, L"expected SECTION or EOF, found " + quoted(current().value));
  }
  // Kept before moving on: if SECTION is the last group, there is no current() left to take a line
  // from.
  size_t line = current().line;
  ++at_;
  if (atEnd() || current().code != 2) return fail(line, L"SECTION has no name");
  std::string_view name = trimmed(current().value);
  ++at_;
  if (name == "HEADER") return header();
  if (name == "TABLES") return tables();
  if (name == "ENTITIES") return entities();
  return skipSection(shown(name));
}

// Also ends the sections the reader does use: it drops whatever they left unread and steps over
// ENDSEC. A section that runs into EOF without ENDSEC fails here, because the search goes on to
// the end of the groups.
bool Reader::skipSection(const std::wstring& name) {
  while (!atEnd() && !isAt(0, "ENDSEC")) ++at_;
  if (atEnd()) return fail(endLine(), L"the file ends inside the " + name + L" section");
  ++at_;
  return true;
}

bool Reader::header() {
  Fields fields;
  // A header variable opens with a group 9, not 0, so collect has to stop at 9 as well; otherwise
  // one variable would swallow those after it.
  while (!atEnd() && current().code == 9) {
    if (!collect(fields, 9) || !headerVariable(fields.kind, fields)) return false;
  }
  return skipSection(L"HEADER");
}

// The release names the encoding of the file's texts: UTF-8 from 2007 (AC1021) on.
void Reader::takeRelease(const Fields& fields) {
  const Group* release = fields.find(1);
  // Release names compare as text, which gives their order only at equal length: "AC1015" comes
  // before "AC1021", and "AC1032" after it. The size check keeps other forms out.
  if (release && trimmed(release->value).size() == 6 && trimmed(release->value) >= "AC1021") {
    encoding_ = TextEncoding::kUtf8;
    // Makes the order of the two variables harmless: a code page read earlier is replaced here,
    // and one read later is ignored by takeCodePage.
    encodingIsUtf8_ = true;
    // Saved in the Western code page: a file of release 12 cannot be UTF-8.
    zvdbDatabaseHeader(database_).codePage = static_cast<unsigned>(TextEncoding::kWestern);
  }
}

// Before 2007 the header names the code page of the texts. One the reader does not know
// leaves them in the Western code page, and the report says so.
void Reader::takeCodePage(const Fields& fields) {
  const Group* name = fields.find(3);
  // Once the texts are known to be UTF-8, whether from the mark or the release, the named code
  // page changes neither the decoding nor the database header.
  if (encodingIsUtf8_ || !name) return;
  if (const std::optional<TextEncoding> codePage = codePageNamed(name->value)) {
    encoding_ = *codePage;
    zvdbDatabaseHeader(database_).codePage = static_cast<unsigned>(*codePage);
  } else {
    encoding_ = TextEncoding::kWestern;
    skip(fields.line, L"Read in the Western code page (ANSI_1252): the texts of code page " +
                          quoted(name->value));
  }
}

std::wstring Reader::shown(std::string_view text) const { return shownValue(text, encoding_); }
std::wstring Reader::quoted(std::string_view text) const { return quotedValue(text, encoding_); }

// The release and code page take effect at once, so later texts and messages are decoded with
// them. Other names are looked up in the three tables, and a name found in none is passed over
// with true.
bool Reader::headerVariable(std::string_view name, const Fields& fields) {
  if (name == "$ACADVER") takeRelease(fields);
  if (name == "$DWGCODEPAGE") takeCodePage(fields);
  DrawingHeader& h = zvdbDatabaseHeader(database_);
  Values values(fields, report_.error);
  for (const PointVariable& v : kPointVariables) {
    if (name == v.name)
      return values.required(10, (h.*v.field)[0]) && values.required(20, (h.*v.field)[1]);
  }
  for (const ShortVariable& v : kShortVariables) {
    long number = 0;
    if (name != v.name) continue;
    // The header's present value is the fallback, so a variable without a group 70 changes
    // nothing. Reading into a local first keeps a value out of range from reaching the header.
    if (!values.integer(70, number, h.*v.field, v.min, v.max)) return false;
    h.*v.field = static_cast<short>(number);
    return true;
  }
  for (const AngleVariable& v : kAngleVariables) {
    if (name == v.name) return values.real(50, h.*v.field, h.*v.field);
  }
  return true;
}

bool Reader::tables() {
  while (!atEnd() && isAt(0, "TABLE")) {
    ++at_;
    // Only the table's own name, a group 2 right after TABLE, marks it as the layer table. The
    // loop below then drops the rest of the table's heading up to its first entry.
    bool layers = !atEnd() && current().code == 2 && trimmed(current().value) == "LAYER";
    while (!atEnd() && current().code != 0) ++at_;
    // Each pass starts on a group of code 0, as collect requires and leaves behind. Stopping at
    // ENDSEC and EOF too keeps an unclosed table from swallowing the next section, and the ENDTAB
    // check then reports it.
    while (!atEnd() && !isAt(0, "ENDTAB") && !isAt(0, "ENDSEC") && !isAt(0, "EOF")) {
      if (layers && isAt(0, "LAYER")) {
        if (!layerEntry()) return false;
        continue;
      }
      Fields other;
      // Entries of other tables are collected only to move past them; their fields are thrown
      // away.
      if (!collect(other)) return false;
    }
    if (!isAt(0, "ENDTAB")) {
      return fail(atEnd() ? endLine() : current().line, L"a table has no ENDTAB");
    }
    ++at_;
  }
  return skipSection(L"TABLES");
}

bool Reader::layerEntry() {
  Fields fields;
  if (!collect(fields)) return false;
  Values values(fields, report_.error);
  const Group* nameGroup = fields.find(2);
  if (!nameGroup) return fail(fields.line, L"LAYER has no name (group 2)");
  std::wstring name = decodeText(nameGroup->value, encoding_);
  long flags = 0, color = 7;
  // The sign of a layer's colour says whether it is on: -3 means colour 3, switched off. The range
  // is therefore symmetric, and 0, which is no colour, is refused separately.
  if (!values.integer(70, flags, 0, 0, 255) || !values.integer(62, color, 7, -255, 255))
    return false;
  // The find cannot be null: an absent group gives 7, so a 0 can only have come from the file.
  if (color == 0) return fail(fields.find(62)->line + 1, L"layer colour 0 is not a colour");
  nameLostProperties(fields, kLayerProperties, L"layers");

  ZvDbObjectId id = database_.layerId(name);
  // A name already in the database is an error, except layer "0", which is there before the file
  // is read.
  if (!id.isNull() && id != database_.layerZeroId()) {
    return fail(nameGroup->line + 1, L"layer " + quoted(nameGroup->value) + L" is defined twice");
  }
  // Built for layer "0" as well, where it only carries the values to the existing record below.
  auto layer = std::make_unique<ZvDbLayerTableRecord>(name, static_cast<int>(std::labs(color)));
  layer->setIsOff(color < 0);
  layer->setIsFrozen((flags & kLayerFrozen) != 0);
  layer->setIsLocked((flags & kLayerLocked) != 0);
  if (id.isNull()) {
    if (database_.addLayer(std::move(layer)) == ZvDb::kOk) return true;
    return fail(nameGroup->line + 1, quoted(nameGroup->value) + L" is not a usable layer name");
  }
  // Layer "0" exists from the start; the file only sets its properties.
  ZvDbLayerTableRecord* zero = nullptr;
  if (zvdbOpenObject(zero, id, ZvDb::kForWrite) != ZvDb::kOk)
    return fail(fields.line, L"layer \"0\" cannot be set");
  zero->setColorIndex(layer->colorIndex());
  zero->setIsOff(layer->isOff());
  zero->setIsFrozen(layer->isFrozen());
  zero->setIsLocked(layer->isLocked());
  // Ends the opening for writing made by zvdbOpenObject. A new early return between the two would
  // leave the record open.
  zero->close();
  return true;
}

bool Reader::entities() {
  while (!atEnd() && !isAt(0, "ENDSEC") && !isAt(0, "EOF")) {
    if (!entity()) return false;
  }
  return skipSection(L"ENTITIES");
}

void Reader::skip(size_t line, const std::wstring& what) {
  auto& entry = skipped_[what];
  // A new map entry starts with count 0, so only the first loss of a kind sets the line; later
  // ones just raise the count.
  if (entry.second++ == 0) entry.first = line;
}

void Reader::nameLostProperties(const Fields& fields, std::span<const LostProperty> properties,
                                const std::wstring& owner) {
  for (const LostProperty& property : properties) {
    const Group* group = fields.find(property.code);
    if (group && !property.losesNothing(group->value)) {
      skip(fields.line, L"Left out: the " + std::wstring(property.name) + L" of " + owner);
    }
  }
}

void Reader::leaveOut(const Fields& fields, const wchar_t* why) {
  skip(fields.line, L"Left out: " + shown(fields.kind) + why);
}

// Three outcomes: no group 8 gives layer "0", a known spelling gives the remembered id, and a new
// name is looked up and, if absent, added with the record's default properties.
bool Reader::layerOf(const Fields& fields, ZvDbObjectId& layer) {
  const Group* group = fields.find(8);
  if (!group) {
    layer = database_.layerZeroId();
    return true;
  }
  // Every entity names its layer: looked up once per spelling, not once per entity.
  auto known = layersByName_.find(group->value);
  if (known != layersByName_.end()) {
    layer = known->second;
    return true;
  }
  std::wstring name = decodeText(group->value, encoding_);
  layer = database_.layerId(name);
  // Release 12 lets an entity name a layer that the table leaves out.
  if (layer.isNull() &&
      database_.addLayer(std::make_unique<ZvDbLayerTableRecord>(name), &layer) != ZvDb::kOk) {
    return fail(group->line + 1, quoted(group->value) + L" is not a usable layer name");
  }
  // The key is a view of the undecoded value, which the map does not own, so it relies on groups_
  // staying alive and unchanged. Names that fail are not remembered, as they end the read.
  layersByName_.emplace(group->value, layer);
  return true;
}

bool Reader::addEntity(std::unique_ptr<ZvDbEntity> entity, const Fields& fields) {
  Values values(fields, report_.error);
  double ex = 0, ey = 0, ez = 1;
  // The plane and space checks come before layerOf, so an entity that is left out does not add a
  // layer. Its geometry was already read by then, so a bad number there still fails the file.
  if (!values.real(210, ex, 0.0) || !values.real(220, ey, 0.0) || !values.real(230, ez, 1.0))
    return false;
  // Coordinates of an entity that faces another way are not in the drawing's plane.
  if (ex != 0.0 || ey != 0.0 || ez != 1.0) {
    leaveOut(fields, L" not in the XY plane");
    return true;
  }
  long space = 0;
  if (!values.integer(67, space, 0, 0, 1)) return false;
  // Later releases keep the active layout's entities in this section too.
  if (space == 1) {
    leaveOut(fields, L" in paper space");
    return true;
  }
  long color = ZVDB_COLOR_BYLAYER;
  ZvDbObjectId layer;
  // Unlike a layer's, an entity's colour has no sign and may be 0 or 256.
  if (!values.integer(62, color, ZVDB_COLOR_BYLAYER, 0, 256) || !layerOf(fields, layer))
    return false;
  entity->setColorIndex(static_cast<int>(color));
  entity->setLayer(layer);
  if (database_.appendEntity(std::move(entity)) != ZvDb::kOk) {
    return fail(fields.line, shown(fields.kind) + L" has values the drawing cannot hold");
  }
  // Named only once the entity is in the drawing, so one that was left out is not also listed for
  // its lost properties.
  nameLostProperties(fields, kEntityProperties, shown(fields.kind));
  return true;
}

bool Reader::entity() {
  if (current().code != 0) return fail(current().line, L"expected an entity (group 0)");
  Fields fields;
  // From here at_ is already past the entity, so leaving it out needs no further skipping. For a
  // POLYLINE it stands on the first VERTEX, which polyline() then reads.
  if (!collect(fields)) return false;
  Values values(fields, report_.error);
  std::string_view kind = fields.kind;
  ZvGePoint3d a, b;
  double radius = 0, start = 0, end = 0, height = 0, rotation = 0;
  if (kind == "LINE") {
    if (!values.point(10, a) || !values.point(11, b)) return false;
    return addEntity(std::make_unique<ZvDbLine>(a, b), fields);
  }
  if (kind == "CIRCLE") {
    if (!values.point(10, a) || !values.positive(40, radius)) return false;
    return addEntity(std::make_unique<ZvDbCircle>(a, radius), fields);
  }
  if (kind == "ARC") {
    if (!values.point(10, a) || !values.positive(40, radius) || !values.required(50, start) ||
        !values.required(51, end)) {
      return false;
    }
    return addEntity(std::make_unique<ZvDbArc>(a, radius, start, end), fields);
  }
  if (kind == "POINT") {
    if (!values.point(10, a)) return false;
    return addEntity(std::make_unique<ZvDbPoint>(a), fields);
  }
  if (kind == "TEXT") {
    const Group* text = fields.find(1);
    if (!values.point(10, a) || !values.positive(40, height) || !values.real(50, rotation, 0.0))
      return false;
    long horizontal = 0, vertical = 0;
    if (!values.integer(72, horizontal, 0, 0, 5) || !values.integer(73, vertical, 0, 0, 3))
      return false;
    // The text is placed at its group 10 whatever its alignment, so any setting other than 0 and 0
    // is counted as a loss.
    if (horizontal != 0 || vertical != 0) {
      skip(fields.line, L"Taken as left, on the base line: the alignment of " + shown(kind));
    }
    auto entity = std::make_unique<ZvDbText>(
        a, height, text ? decodeText(text->value, encoding_) : L"", rotation);
    return addEntity(std::move(entity), fields);
  }
  if (kind == "POLYLINE") return polyline(fields);
  if (kind == "LWPOLYLINE") return lightweightPolyline(fields);
  leaveOut(fields, L", a kind of entity this drawing does not hold");
  return true;
}

// What both forms of polyline gather before the drawing takes them.
struct PolylineParts {
  long flags = 0;
  double elevation = 0;
  // Both forms add one bulge with each vertex, so the two lists keep the same length and bulges[i]
  // belongs to vertices[i].
  std::vector<ZvGePoint3d> vertices;
  std::vector<double> bulges;
  bool widths = false;  // some width is not 0
};

bool Reader::startPolyline(const Fields& fields, int elevationCode, PolylineParts& parts) {
  Values values(fields, report_.error);
  return values.integer(70, parts.flags, 0, 0, 255) &&
         values.real(elevationCode, parts.elevation, 0.0);
}

bool Reader::polyline(Fields& fields) {
  PolylineParts parts;
  if (!startPolyline(fields, 30, parts)) return false;
  // Widths on the POLYLINE itself are read besides those of each VERTEX; a single one other than 0
  // anywhere sets the flag.
  if (!readWidth(fields, 40, parts.widths) || !readWidth(fields, 41, parts.widths)) return false;
  while (!atEnd() && isAt(0, "VERTEX")) {
    Fields vertex;
    if (!collect(vertex)) return false;
    Values vertexValues(vertex, report_.error);
    ZvGePoint3d p;
    double bulge = 0;
    if (!vertexValues.point(10, p) || !vertexValues.real(42, bulge, 0.0)) return false;
    // Outside 3D the vertices share the polyline's elevation, and any z of their own is dropped:
    // with group 30 of the POLYLINE at 5, a vertex at z 2 ends up at 5.
    if ((parts.flags & kPolyline3d) == 0) p.z = parts.elevation;
    if (!readWidth(vertex, 40, parts.widths) || !readWidth(vertex, 41, parts.widths)) return false;
    parts.vertices.push_back(p);
    parts.bulges.push_back(bulge);
  }
  if (!isAt(0, "SEQEND")) {
    return fail(atEnd() ? endLine() : current().line,
                L"POLYLINE of line " + std::to_wstring(fields.line) + L" has no SEQEND");
  }
  Fields end;
  // Takes in the groups that belong to SEQEND, such as its layer. Left in place, they would make
  // the next entity() fail, as it expects a group 0.
  if (!collect(end)) return false;
  const bool curved =
      std::any_of(parts.bulges.begin(), parts.bulges.end(), [](double b) { return b != 0.0; });
  // Decided only after SEQEND, so that a polyline left out has had its vertices read as well.
  // Otherwise the main loop would meet them as entities of their own.
  if (parts.flags & (kPolylineMesh | kPolyfaceMesh)) {
    leaveOut(fields, L" meshes");
  } else if (parts.flags & (kPolylineCurveFit | kPolylineSplineFit)) {
    leaveOut(fields, L" fitted to curves");
  } else if ((parts.flags & kPolyline3d) && curved) {
    leaveOut(fields, L" in 3D with arcs");
  } else {
    return addPolyline(fields, std::move(parts));
  }
  return true;
}

// A later release's polyline: one group 10 and 20 per vertex, each followed by the
// vertex's own groups (42 its bulge, 40 and 41 its widths), all at the elevation (38).
bool Reader::lightweightPolyline(const Fields& fields) {
  PolylineParts parts;
  if (!startPolyline(fields, 38, parts) || !readWidth(fields, 43, parts.widths)) return false;
  Values values(fields, report_.error);
  std::vector<ZvGePoint3d>& vertices = parts.vertices;
  std::vector<double>& bulges = parts.bulges;
  bool awaitingY = false;
  for (const Group* group : fields.groups) {
    const int code = group->code;
    if (code != 10 && code != 20 && code != 42 && code != 40 && code != 41) continue;
    // A group 20 must come exactly when a y is awaited. After a 10, a 42 fails; a 20 without a 10
    // before it fails; and a 42 before the first 10 fails, which also keeps back() off an empty
    // list. Codes not checked here may stand in between.
    if (awaitingY != (code == 20) || (vertices.empty() && code != 10)) {
      return fail(group->line, L"group " + std::to_wstring(code) +
                                   L" of LWPOLYLINE is out of place: each vertex is a "
                                   L"group 10 and 20, and then its own groups");
    }
    double value = 0;
    if (!values.real(*group, value)) return false;
    if (code == 10) {
      // The vertex starts with y 0 and bulge 0. The following group 20 fills in y, and a group 42,
      // if there is one, replaces the bulge.
      vertices.push_back({value, 0.0, parts.elevation});
      bulges.push_back(0.0);
    } else if (code == 20) {
      vertices.back().y = value;
    } else if (code == 42) {
      bulges.back() = value;
    } else {
      parts.widths = parts.widths || value != 0.0;
    }
    awaitingY = code == 10;
  }
  // The loop notices a missing y only when another vertex group follows, so a 10 that comes last
  // needs this check.
  if (awaitingY) return fail(fields.line, L"the last vertex of LWPOLYLINE has no group 20");
  return addPolyline(fields, std::move(parts));
}

bool Reader::readWidth(const Fields& fields, int code, bool& widths) {
  double width = 0;
  Values values(fields, report_.error);
  if (!values.real(code, width, 0.0)) return false;
  // Only ever turns the flag on, so calls for several codes and vertices add up in one bool.
  widths = widths || width != 0.0;
  return true;
}

// The drawing draws every polyline as a thin line: widths are named as lost.
bool Reader::addPolyline(const Fields& fields, PolylineParts&& parts) {
  // An empty or single-vertex polyline is counted as left out and does not fail the file;
  // returning true lets reading go on.
  if (parts.vertices.size() < 2) {
    leaveOut(fields, L" with fewer than two vertices");
    return true;
  }
  if (parts.widths) skip(fields.line, L"Drawn as thin lines: the widths of " + shown(fields.kind));
  const bool closed = (parts.flags & kPolylineClosed) != 0;
  return addEntity(
      std::make_unique<ZvDbPolyline>(std::move(parts.vertices), std::move(parts.bulges), closed),
      fields);
}

}  // namespace zvdb::dxf
