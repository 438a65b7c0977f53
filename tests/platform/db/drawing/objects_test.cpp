// Entities, layers, ids and names, opening and closing, erasing, the working database.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include "database_header.h"
#include "sample_drawing.h"
#include "working_header.h"

namespace {

using zvdbtest::SampleIds;

// Tests how drawing objects are reached and changed: an id or a name leads to zvdbOpenObject,
// which gives a status and a pointer, and the object is closed again before it is opened in a
// conflicting mode. Tests on this fixture start from their own filled sample drawing, so erasing
// or editing in one cannot affect another. The later tests build the drawings they need, and the
// last one swaps the working drawing that the whole process shares, then puts the earlier one
// back.
class DatabaseObjects : public ::testing::Test {
 protected:
  ZvDbDatabase db;
  // Must stay below db: members are initialised in declaration order, and filling the sample needs
  // a drawing that already exists.
  SampleIds ids = zvdbtest::fillSampleDrawing(db);
};

TEST_F(DatabaseObjects, NewDrawingHasOnlyLayerZero) {
  ZvDbDatabase fresh;
  ASSERT_EQ(fresh.layerIds().size(), 1u);
  EXPECT_EQ(fresh.layerIds()[0], fresh.layerZeroId());
  EXPECT_EQ(fresh.layerId(L"0"), fresh.layerZeroId());
  EXPECT_TRUE(fresh.entityIds().empty());
  // Creating layer 0 is part of building the drawing and must not leave a step to undo.
  EXPECT_EQ(fresh.undoRecordCount(), 0u);
  EXPECT_EQ(fresh.limmax(), (ZvGePoint2d{12, 9}));
}

TEST_F(DatabaseObjects, EntityNamesGiveBackTheirIds) {
  for (const ZvDbObjectId& id : db.entityIds()) {
    zv_name name = {0, 0};
    ASSERT_EQ(zvdbGetEntityName(name, id), ZvDb::kOk);
    // Both words have to be nonzero, which keeps real names apart from the {0, 0} that callers
    // start with.
    EXPECT_TRUE(name[0] != 0 && name[1] != 0);
    ZvDbObjectId back;
    ASSERT_EQ(zvdbGetObjectId(back, name), ZvDb::kOk);
    EXPECT_EQ(back, id);
  }
}

TEST_F(DatabaseObjects, UnknownNamesGiveNoId) {
  long long serial = static_cast<long long>(db.serial());
  // Besides the all-zero name, the rows pair this drawing's serial with a second word of 0 or
  // 100000, go 1000 serials further on, and try a negative first word.
  const long long names[][2] = {{0, 0}, {serial, 0}, {serial, 100000}, {serial + 1000, 1}, {-1, 1}};
  for (const auto& words : names) {
    zv_name name = {words[0], words[1]};
    // Starts as a valid id, so the null check below proves that a failed lookup clears its output.
    ZvDbObjectId id = ids.line;
    EXPECT_EQ(zvdbGetObjectId(id, name), ZvDb::kUnknownObject) << words[0] << "," << words[1];
    EXPECT_TRUE(id.isNull());
  }
}

// The module's locked-layer filter: entity, its layer id, the layer through a filter.
TEST_F(DatabaseObjects, LayerOfAnEntityOpensThroughTheClassFilter) {
  ZvDbEntity* entity = nullptr;
  ASSERT_EQ(zvdbOpenObject(entity, ids.circle, ZvDb::kForRead, false), ZvDb::kOk);
  ZvDbObject* object = nullptr;
  ASSERT_EQ(zvdbOpenObject(object, entity->layerId(), ZvDb::kForRead, false,
                           ZvDbLayerTableRecord::desc()),
            ZvDb::kOk);
  // The static cast is sound because the open above succeeded with the layer class as filter.
  auto* layer = static_cast<ZvDbLayerTableRecord*>(object);
  EXPECT_EQ(layer->name(), L"Walls");
  EXPECT_TRUE(layer->isLocked());
  EXPECT_EQ(layer->close(), ZvDb::kOk);
  EXPECT_EQ(entity->close(), ZvDb::kOk);
  // The drawing still owns the closed entity, so the pointer can be used here; a second close
  // reports that nothing is open.
  EXPECT_EQ(entity->close(), ZvDb::kNotOpen);
}

// A filter accepts its own class and classes derived from it, so an arc passes as an entity but a
// line does not pass as a circle. A null filter accepts any kind.
TEST_F(DatabaseObjects, ClassFilterRefusesOtherKinds) {
  struct Case {
    ZvDbObjectId id;
    const ZvDbClass* filter;
    ZvDb::Status expected;
  } cases[] = {
      {ids.line, ZvDbLayerTableRecord::desc(), ZvDb::kWrongClass},
      {ids.walls, ZvDbEntity::desc(), ZvDb::kWrongClass},
      {ids.line, ZvDbCircle::desc(), ZvDb::kWrongClass},
      {ids.line, ZvDbLine::desc(), ZvDb::kOk},
      {ids.arc, ZvDbEntity::desc(), ZvDb::kOk},
      {ids.walls, nullptr, ZvDb::kOk},
  };
  for (const Case& c : cases) {
    ZvDbObject* object = nullptr;
    EXPECT_EQ(zvdbOpenObject(object, c.id, ZvDb::kForRead, false, c.filter), c.expected)
        << (c.filter ? c.filter->name() : L"any");
    // Status and pointer must agree: the pointer is set exactly when the open succeeded.
    EXPECT_EQ(object != nullptr, c.expected == ZvDb::kOk);
    if (object) object->close();
  }
  // The pointer's own class counts too.
  ZvDbEntity* entity = nullptr;
  EXPECT_EQ(zvdbOpenObject(entity, ids.walls, ZvDb::kForRead), ZvDb::kWrongClass);
  EXPECT_EQ(entity, nullptr);
  ZvDbCircle* circle = nullptr;
  // The pointer type fits the circle but the filter does not, and both have to match.
  EXPECT_EQ(zvdbOpenObject(circle, ids.circle, ZvDb::kForRead, false, ZvDbLine::desc()),
            ZvDb::kWrongClass);
}

TEST_F(DatabaseObjects, ReadersShareAndAWriterIsAlone) {
  ZvDbLine *first = nullptr, *second = nullptr, *writer = nullptr;
  ASSERT_EQ(zvdbOpenObject(first, ids.line, ZvDb::kForRead), ZvDb::kOk);
  ASSERT_EQ(zvdbOpenObject(second, ids.line, ZvDb::kForRead), ZvDb::kOk);
  EXPECT_EQ(zvdbOpenObject(writer, ids.line, ZvDb::kForWrite), ZvDb::kAlreadyOpenForRead);
  // A reader may call the setter, but it is refused and the value stays as it was.
  EXPECT_EQ(first->setStartPoint({7, 7, 7}), ZvDb::kNotOpenForWrite);
  EXPECT_EQ(first->startPoint(), (ZvGePoint3d{0.1, 0.2, 0}));
  first->close();
  second->close();
  // Succeeds only after both readers have closed; the writer refused earlier holds nothing that
  // needs closing.
  ASSERT_EQ(zvdbOpenObject(writer, ids.line, ZvDb::kForWrite), ZvDb::kOk);
  EXPECT_EQ(zvdbOpenObject(first, ids.line, ZvDb::kForRead), ZvDb::kAlreadyOpenForWrite);
  EXPECT_EQ(zvdbOpenObject(second, ids.line, ZvDb::kForWrite), ZvDb::kAlreadyOpenForWrite);
  EXPECT_EQ(writer->setStartPoint({7, 7, 7}), ZvDb::kOk);
  writer->close();
  // Reopening shows that the writer's change was kept in the drawing, not just in the opened
  // pointer.
  ASSERT_EQ(zvdbOpenObject(first, ids.line, ZvDb::kForRead), ZvDb::kOk);
  EXPECT_EQ(first->startPoint(), (ZvGePoint3d{7, 7, 7}));
  first->close();
}

TEST_F(DatabaseObjects, ErasedEntitiesOpenOnlyWhenAskedFor) {
  ZvDbEntity* entity = nullptr;
  ASSERT_EQ(zvdbOpenObject(entity, ids.text, ZvDb::kForWrite), ZvDb::kOk);
  ASSERT_EQ(entity->erase(), ZvDb::kOk);
  entity->close();

  EXPECT_EQ(zvdbOpenObject(entity, ids.text, ZvDb::kForRead), ZvDb::kWasErased);
  // The pointer held the entity's address from the earlier open, so a refused open must reset it
  // to null.
  EXPECT_EQ(entity, nullptr);
  auto remaining = db.entityIds();
  EXPECT_EQ(std::count(remaining.begin(), remaining.end(), ids.text), 0);
  // The sample holds seven entities, so one erased leaves six.
  EXPECT_EQ(remaining.size(), 6u);

  // The fourth argument lets erased objects open; without it the entity could not be reached to be
  // brought back by erase(false).
  ASSERT_EQ(zvdbOpenObject(entity, ids.text, ZvDb::kForWrite, true), ZvDb::kOk);
  EXPECT_TRUE(entity->isErased());
  ASSERT_EQ(entity->erase(false), ZvDb::kOk);
  entity->close();
  EXPECT_EQ(db.entityIds().size(), 7u);
  // Still in drawing order after coming back.
  EXPECT_EQ(db.entityIds()[5], ids.text);
}

TEST_F(DatabaseObjects, ChangesNeedAnOpenForWrite) {
  ZvDbEntity* entity = nullptr;
  ASSERT_EQ(zvdbOpenObject(entity, ids.line, ZvDb::kForRead), ZvDb::kOk);
  EXPECT_EQ(entity->erase(), ZvDb::kNotOpenForWrite);
  EXPECT_EQ(entity->setColorIndex(3), ZvDb::kNotOpenForWrite);
  EXPECT_EQ(entity->moveBy(1, 1), ZvDb::kNotOpenForWrite);
  // Checks that the refused setColorIndex(3) left no trace.
  EXPECT_EQ(entity->colorIndex(), ZVDB_COLOR_BYLAYER);
  entity->close();
}

// A C++ copy of an open entity is an entity on its own: it cannot reach the drawing.
TEST_F(DatabaseObjects, PlainCopiesStandOnTheirOwn) {
  ZvDbLine* line = nullptr;
  ASSERT_EQ(zvdbOpenObject(line, ids.line, ZvDb::kForRead), ZvDb::kOk);
  // Copied while the source is open, yet the copy takes over neither the open state nor the place
  // in the drawing. That is why close and erase fail below while a setter works without any open
  // for write.
  ZvDbLine copy(*line);
  line->close();
  EXPECT_EQ(copy.database(), nullptr);
  EXPECT_TRUE(copy.objectId().isNull());
  EXPECT_EQ(copy.close(), ZvDb::kNotOpen);
  EXPECT_EQ(copy.erase(), ZvDb::kNotInDatabase);
  EXPECT_EQ(copy.setStartPoint({3, 3, 3}), ZvDb::kOk);
  ASSERT_EQ(zvdbOpenObject(line, ids.line, ZvDb::kForRead), ZvDb::kOk);
  EXPECT_EQ(line->startPoint(), (ZvGePoint3d{0.1, 0.2, 0}));
  line->close();
}

TEST_F(DatabaseObjects, ValuesOutOfRangeAreRefused) {
  ZvDbCircle* circle = nullptr;
  ASSERT_EQ(zvdbOpenObject(circle, ids.circle, ZvDb::kForWrite), ZvDb::kOk);
  EXPECT_EQ(circle->setColorIndex(257), ZvDb::kInvalidInput);
  EXPECT_EQ(circle->setColorIndex(-1), ZvDb::kInvalidInput);
  EXPECT_EQ(circle->setRadius(0), ZvDb::kInvalidInput);
  // NaN compares false with every number, so a bare test for radius <= 0 would let it through.
  EXPECT_EQ(circle->setRadius(NAN), ZvDb::kInvalidInput);
  EXPECT_EQ(circle->setCenter({INFINITY, 0, 0}), ZvDb::kInvalidInput);
  EXPECT_EQ(circle->moveBy(NAN, 0), ZvDb::kInvalidInput);
  EXPECT_EQ(circle->setColorIndex(0), ZvDb::kOk);
  circle->close();
  ZvDbCircle* check = nullptr;
  // Opened again to show that the refused values changed nothing: radius and centre are still the
  // sample's, and just the accepted colour 0 was stored.
  ASSERT_EQ(zvdbOpenObject(check, ids.circle, ZvDb::kForRead), ZvDb::kOk);
  EXPECT_EQ(check->radius(), 2.0 / 3);
  EXPECT_EQ(check->center(), (ZvGePoint3d{5, 5, 0}));
  EXPECT_EQ(check->colorIndex(), 0);
  check->close();
}

TEST(DatabaseAppend, UnusableEntitiesAreRefused) {
  ZvDbDatabase db;
  ZvDbDatabase other;
  // The point itself is usable; its layer belongs to another drawing, and that alone has to make
  // the append fail.
  auto onOtherLayer = std::make_unique<ZvDbPoint>(ZvGePoint3d{});
  onOtherLayer->setLayer(other.layerZeroId());
  // clang-format off
  std::unique_ptr<ZvDbEntity> refused[] = {
      std::make_unique<ZvDbCircle>(ZvGePoint3d{}, 0.0),
      std::make_unique<ZvDbArc>(ZvGePoint3d{}, -1.0, 0.0, 1.0),
      std::make_unique<ZvDbLine>(ZvGePoint3d{NAN, 0, 0}, ZvGePoint3d{}),
      std::make_unique<ZvDbPolyline>(std::vector<ZvGePoint3d>{{1, 1, 0}}, false),
      std::make_unique<ZvDbText>(ZvGePoint3d{}, -1.0, L"x"),
      std::move(onOtherLayer),
      nullptr,
  };
  // clang-format on
  for (auto& entity : refused) {
    // Starts as a real id so that the null check below shows the refused append cleared it.
    ZvDbObjectId id = db.layerZeroId();
    EXPECT_NE(db.appendEntity(std::move(entity), &id), ZvDb::kOk);
    EXPECT_TRUE(id.isNull());
  }
  EXPECT_TRUE(db.entityIds().empty());
}

TEST(DatabaseLayers, NamesAreUniqueWithoutCase) {
  ZvDbDatabase db;
  ZvDbObjectId doors;
  ASSERT_EQ(db.addLayer(std::make_unique<ZvDbLayerTableRecord>(L"Doors"), &doors), ZvDb::kOk);
  EXPECT_EQ(db.addLayer(std::make_unique<ZvDbLayerTableRecord>(L"DOORS")), ZvDb::kDuplicateName);
  EXPECT_EQ(db.layerId(L"dOoRs"), doors);
  for (const wchar_t* bad : {L"", L"a<b", L"a/b", L"x*", L"tab\there", L"q?"}) {
    // Covers an empty name, a control character and several reserved characters; the layer must be
    // refused when it is added, since the constructor returns no status.
    EXPECT_EQ(db.addLayer(std::make_unique<ZvDbLayerTableRecord>(bad)), ZvDb::kInvalidInput) << bad;
  }
  // Colour 0 is refused for a layer, although an entity's setColorIndex accepts it.
  EXPECT_EQ(db.addLayer(std::make_unique<ZvDbLayerTableRecord>(L"Grey", 0)), ZvDb::kInvalidInput);
  ASSERT_EQ(db.addLayer(std::make_unique<ZvDbLayerTableRecord>(L"Windows")), ZvDb::kOk);

  ZvDbLayerTableRecord* layer = nullptr;
  ASSERT_EQ(zvdbOpenObject(layer, db.layerId(L"Windows"), ZvDb::kForWrite), ZvDb::kOk);
  // The lookup ignores case, so this clashes with Doors; the rename after it clashes with nothing
  // but the layer itself and is allowed.
  EXPECT_EQ(layer->setName(L"doors"), ZvDb::kDuplicateName);
  EXPECT_EQ(layer->setName(L"WINDOWS"), ZvDb::kOk);  // its own name in other case
  layer->close();

  ASSERT_EQ(zvdbOpenObject(layer, db.layerZeroId(), ZvDb::kForWrite), ZvDb::kOk);
  // Layer 0 can be opened for write but neither renamed nor erased, so a drawing keeps the layer
  // it started with.
  EXPECT_EQ(layer->setName(L"Zero"), ZvDb::kInvalidInput);
  EXPECT_EQ(layer->erase(), ZvDb::kInvalidInput);
  layer->close();
  // Layer 0, Doors and Windows: the refused layers added nothing.
  EXPECT_EQ(db.layerIds().size(), 3u);
}

TEST(DatabaseLayers, ALayerInUseStays) {
  ZvDbDatabase db;
  ZvDbObjectId doors, door;
  db.addLayer(std::make_unique<ZvDbLayerTableRecord>(L"Doors"), &doors);
  auto line = std::make_unique<ZvDbLine>(ZvGePoint3d{}, ZvGePoint3d{1, 0, 0});
  line->setLayer(doors);
  db.appendEntity(std::move(line), &door);

  ZvDbEntity* entity = nullptr;
  ASSERT_EQ(zvdbOpenObject(entity, door, ZvDb::kForWrite), ZvDb::kOk);
  entity->erase();
  entity->close();
  // Erased entities count: they may come back.
  ZvDbLayerTableRecord* layer = nullptr;
  ASSERT_EQ(zvdbOpenObject(layer, doors, ZvDb::kForWrite), ZvDb::kOk);
  // The erased line still refers to Doors. Were the layer erased now, bringing the line back would
  // leave it on an erased layer.
  EXPECT_EQ(layer->erase(), ZvDb::kInUse);
  layer->close();

  ZvDbObjectId spare;
  db.addLayer(std::make_unique<ZvDbLayerTableRecord>(L"Spare"), &spare);
  ASSERT_EQ(zvdbOpenObject(layer, spare, ZvDb::kForWrite), ZvDb::kOk);
  EXPECT_EQ(layer->erase(), ZvDb::kOk);
  layer->close();
  // Lookup by name skips erased layers, which is what frees the name for the new layer added next.
  EXPECT_TRUE(db.layerId(L"Spare").isNull());
  ASSERT_EQ(db.addLayer(std::make_unique<ZvDbLayerTableRecord>(L"spare")), ZvDb::kOk);
  // The old one cannot come back under a name that is taken again.
  ASSERT_EQ(zvdbOpenObject(layer, spare, ZvDb::kForWrite, true), ZvDb::kOk);
  EXPECT_EQ(layer->erase(false), ZvDb::kDuplicateName);
  layer->close();

  // An entity can only move to a usable layer of its own drawing.
  ASSERT_EQ(zvdbOpenObject(entity, door, ZvDb::kForWrite, true), ZvDb::kOk);
  // Spare is still erased, because bringing it back failed on the duplicate name.
  EXPECT_EQ(entity->setLayer(spare), ZvDb::kInvalidInput);
  // The temporary drawing lives until the end of this statement, so the id is refused for
  // belonging to another drawing, not for being stale.
  EXPECT_EQ(entity->setLayer(ZvDbDatabase().layerZeroId()), ZvDb::kInvalidInput);
  EXPECT_EQ(entity->setLayer(db.layerZeroId()), ZvDb::kOk);
  entity->close();
}

TEST(DatabaseIds, IdsOfADestroyedDrawingFailCleanly) {
  ZvDbObjectId id;
  zv_name name = {0, 0};
  {
    // The drawing dies at the end of this block, while the id and the name outside it live on as
    // plain values.
    ZvDbDatabase db;
    db.appendEntity(std::make_unique<ZvDbPoint>(ZvGePoint3d{}), &id);
    zvdbGetEntityName(name, id);
  }
  ZvDbEntity* entity = nullptr;
  EXPECT_EQ(zvdbOpenObject(entity, id, ZvDb::kForRead), ZvDb::kUnknownObject);
  ZvDbObjectId fromName;
  EXPECT_EQ(zvdbGetObjectId(fromName, name), ZvDb::kUnknownObject);
  // A null id has a status of its own, apart from that of an id whose drawing is gone.
  EXPECT_EQ(zvdbOpenObject(entity, ZvDbObjectId(), ZvDb::kForRead), ZvDb::kNullObjectId);
  // A later drawing never takes over the serial of an earlier one.
  ZvDbDatabase later;
  EXPECT_NE(later.serial(), id.databaseSerial());
}

TEST(DatabaseExtents, CoverEveryEntityNotErased) {
  ZvDbDatabase db;
  ZvGePoint3d min, max;
  // An empty drawing has no box, and the false result is how a caller learns that.
  EXPECT_FALSE(db.extents(min, max));
  db.appendEntity(std::make_unique<ZvDbLine>(ZvGePoint3d{1, 2, 0}, ZvGePoint3d{3, -4, 0}));
  db.appendEntity(std::make_unique<ZvDbCircle>(ZvGePoint3d{10, 0, 0}, 2.0));
  ZvDbObjectId far;
  db.appendEntity(std::make_unique<ZvDbPoint>(ZvGePoint3d{100, 100, 0}), &far);
  ZvDbEntity* entity = nullptr;
  ASSERT_EQ(zvdbOpenObject(entity, far, ZvDb::kForWrite), ZvDb::kOk);
  entity->erase();
  entity->close();
  ASSERT_TRUE(db.extents(min, max));
  // The line spans x 1 to 3 and y -4 to 2, the circle x 8 to 12 and y -2 to 2; together they give
  // (1, -4) to (12, 2). Counting the erased point would push the maximum to (100, 100).
  EXPECT_EQ(min, (ZvGePoint3d{1, -4, 0}));
  EXPECT_EQ(max, (ZvGePoint3d{12, 2, 0}));
}

TEST(WorkingDatabase, HeaderFollowsTheWorkingDrawing) {
  ZvDbHostApplicationServices* services = zvdbHostApplicationServices();
  ASSERT_NE(services->workingDatabase(), nullptr);
  auto mine = std::make_unique<ZvDbDatabase>();
  // Taken before the move, because mine is null once the services own the drawing.
  ZvDbDatabase* drawing = mine.get();
  // The replaced drawing comes back with its ownership and is kept so that it can be reinstated at
  // the end.
  std::unique_ptr<ZvDbDatabase> previous = services->replaceWorkingDatabase(std::move(mine));
  EXPECT_EQ(services->workingDatabase(), drawing);

  zvdbWorkingHeader().lunits = 5;
  zvdbWorkingHeader().limmax[0] = 99;
  EXPECT_EQ(zvdbDatabaseHeader(*drawing).lunits, 5);
  // Setting limmax[0] alone leaves the default 9 in the second coordinate.
  EXPECT_EQ(drawing->limmax(), (ZvGePoint2d{99, 9}));
  EXPECT_NE(zvdbDatabaseHeader(*previous).lunits, 5);

  // No drawing: the variables still have a header to use, which is no drawing's.
  std::unique_ptr<ZvDbDatabase> back = services->replaceWorkingDatabase(nullptr);
  EXPECT_EQ(services->workingDatabase(), nullptr);
  zvdbWorkingHeader().lunits = 3;
  // The 3 went to the stand-alone header, so the drawing just taken out keeps its 5.
  EXPECT_EQ(zvdbDatabaseHeader(*back).lunits, 5);

  // Puts the first drawing back, since the services outlive this test and later tests in the same
  // process use them.
  services->replaceWorkingDatabase(std::move(previous));
}

}  // namespace
