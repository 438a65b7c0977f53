// The shared sample drawing of the database tests.
#include "sample_drawing.h"
#include <windows.h>
#include <numbers>
#include "database_header.h"

namespace zvdbtest {

namespace {

// The states are set while the record is still owned here, so it need not be opened again for
// writing; then ownership goes to the database, which gives back the id.
ZvDbObjectId addLayer(ZvDbDatabase& database, const wchar_t* name, int color, bool off, bool frozen,
                      bool locked) {
  auto layer = std::make_unique<ZvDbLayerTableRecord>(name, color);
  layer->setIsOff(off);
  layer->setIsFrozen(frozen);
  layer->setIsLocked(locked);
  ZvDbObjectId id;
  database.addLayer(std::move(layer), &id);
  return id;
}

// With a null layer id, setLayer is not called and the entity keeps the layer it has by default.
// Layer and colour are set before the entity is handed over.
ZvDbObjectId add(ZvDbDatabase& database, std::unique_ptr<ZvDbEntity> entity,
                 const ZvDbObjectId& layer = {}, int color = ZVDB_COLOR_BYLAYER) {
  if (!layer.isNull()) entity->setLayer(layer);
  entity->setColorIndex(color);
  ZvDbObjectId id;
  database.appendEntity(std::move(entity), &id);
  return id;
}

}  // namespace

SampleIds fillSampleDrawing(ZvDbDatabase& database) {
  using std::numbers::pi;
  // A reference into the database: the assignments below change its header directly.
  zvdb::DrawingHeader& header = zvdbDatabaseHeader(database);
  header.lunits = 4;
  header.luprec = 3;
  header.aunits = 1;
  header.auprec = 2;
  // Like 0.1 and 297.3 below, this has no exact binary value, so a writer that rounds too early
  // shows up.
  header.angbase = pi / 7;
  header.angdir = 1;
  header.limcheck = 1;
  header.limmin[0] = -1.25, header.limmin[1] = 0.1;
  header.limmax[0] = 420, header.limmax[1] = 297.3;
  header.snapang = 0.3;

  SampleIds ids;
  // The layers come first because the entities below are given their ids.
  ids.walls = addLayer(database, L"Walls", 5, false, false, true);
  ids.hidden = addLayer(database, L"Hidden", 3, true, true, false);
  ids.line = add(database,
                 std::make_unique<ZvDbLine>(ZvGePoint3d{0.1, 0.2, 0}, ZvGePoint3d{10, 1.0 / 3, 0}));
  ids.circle =
      add(database, std::make_unique<ZvDbCircle>(ZvGePoint3d{5, 5, 0}, 2.0 / 3), ids.walls, 1);
  ids.arc = add(database, std::make_unique<ZvDbArc>(ZvGePoint3d{-3, 4, 0}, 1.5, pi / 3, 1.9 * pi),
                ids.walls);
  ids.polyline = add(database,
                     std::make_unique<ZvDbPolyline>(
                         std::vector<ZvGePoint3d>{{0, 0, 2.5}, {4, 0, 2.5}, {4, 3, 2.5}}, true),
                     {}, 256);
  // The heights differ from vertex to vertex, one by a mere 1e-9, so the polyline is not flat and
  // rounding would lose a value.
  ids.polyline3d = add(database,
                       std::make_unique<ZvDbPolyline>(
                           std::vector<ZvGePoint3d>{{1, 1, 0}, {2, 2, 1e-9}, {3, 1, -7}}, false),
                       {}, 0);
  ids.text =
      add(database,
          std::make_unique<ZvDbText>(ZvGePoint3d{1, -2, 0}, 0.35, L"Caf\u00e9 \u2126 a\\b", 0.7),
          ids.walls, 255);
  // Extremes for writing numbers: a tiny value, a negative zero and a large one. Since -0.0 ==
  // 0.0, a lost sign shows in the dumped text but not in a comparison of doubles.
  ids.point =
      add(database, std::make_unique<ZvDbPoint>(ZvGePoint3d{1e-300, -0.0, 1e15}), ids.hidden);
  return ids;
}

// Measures first, then fills. The size is passed, so no terminator is written into the result, and
// empty text gives an empty string.
std::string utf8(const std::wstring& text) {
  int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr,
                                 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), out.data(), size,
                      nullptr, nullptr);
  return out;
}

}  // namespace zvdbtest
