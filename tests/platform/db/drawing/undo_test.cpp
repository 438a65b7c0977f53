// The undo log: rolling back to a mark gives back exactly the drawing of the mark.
#include <gtest/gtest.h>
#include "database_header.h"
#include "sample_drawing.h"

namespace {

using zvdbtest::dump;

class UndoLog : public ::testing::Test {
 protected:
  ZvDbDatabase db;
  zvdbtest::SampleIds ids = zvdbtest::fillSampleDrawing(db);

  // One change of every kind the host makes.
  ZvDbObjectId changeEverything() {
    ZvDbObjectId added, addedLayer;
    db.addLayer(std::make_unique<ZvDbLayerTableRecord>(L"New", 2), &addedLayer);
    auto copy = std::make_unique<ZvDbCircle>(ZvGePoint3d{1, 1, 0}, 3.0);
    copy->setLayer(addedLayer);
    db.appendEntity(std::move(copy), &added);

    ZvDbEntity* entity = zvdbtest::openForWrite<ZvDbEntity>(ids.arc);
    entity->rotateBy(0.4, {1, 2, 0});
    entity->setColorIndex(4);
    entity->close();
    entity = zvdbtest::openForWrite<ZvDbEntity>(ids.line);
    entity->erase();
    entity->close();
    ZvDbText* text = zvdbtest::openForWrite<ZvDbText>(ids.text);
    text->setTextString(L"changed");
    text->close();
    ZvDbLayerTableRecord* layer = zvdbtest::openForWrite<ZvDbLayerTableRecord>(ids.walls);
    layer->setIsLocked(false);
    layer->setName(L"Renamed");
    layer->close();
    zvdbDatabaseHeader(db).lunits = 2;
    db.setLimmax({1, 1});
    return added;
  }
};

TEST_F(UndoLog, RollbackRestoresTheDrawingExactly) {
  std::string before = dump(db);
  ZvDbUndoMark mark = db.beginUndoMark();
  ZvDbObjectId added = changeEverything();
  ASSERT_NE(dump(db), before);

  ASSERT_EQ(db.rollbackTo(mark), ZvDb::kOk);
  EXPECT_EQ(dump(db), before);
  // Same objects under the same ids; what was created is gone for good.
  ZvDbArc* arc = nullptr;
  ASSERT_EQ(zvdbOpenObject(arc, ids.arc, ZvDb::kForRead), ZvDb::kOk);
  EXPECT_EQ(arc->colorIndex(), ZVDB_COLOR_BYLAYER);
  EXPECT_EQ(arc->layerId(), ids.walls);
  arc->close();
  ZvDbEntity* entity = nullptr;
  EXPECT_EQ(zvdbOpenObject(entity, ids.line, ZvDb::kForRead), ZvDb::kOk);
  entity->close();
  EXPECT_EQ(zvdbOpenObject(entity, added, ZvDb::kForRead), ZvDb::kNotInDatabase);
  EXPECT_TRUE(db.layerId(L"New").isNull());
  EXPECT_EQ(db.layerId(L"Walls"), ids.walls);
}

TEST_F(UndoLog, RollbackToAnInnerMarkKeepsTheOuterChanges) {
  ZvDbUndoMark outer = db.beginUndoMark();
  std::string start = dump(db);
  db.appendEntity(std::make_unique<ZvDbPoint>(ZvGePoint3d{9, 9, 0}));
  zvdbDatabaseHeader(db).aunits = 3;
  std::string middle = dump(db);
  ZvDbUndoMark inner = db.beginUndoMark();
  changeEverything();

  ASSERT_EQ(db.rollbackTo(inner), ZvDb::kOk);
  EXPECT_EQ(dump(db), middle);
  // A mark can be rolled back to again, as a preview that is made anew.
  changeEverything();
  ASSERT_EQ(db.rollbackTo(inner), ZvDb::kOk);
  EXPECT_EQ(dump(db), middle);
  ASSERT_EQ(db.rollbackTo(outer), ZvDb::kOk);
  EXPECT_EQ(dump(db), start);
  // The inner mark lay behind the outer one: it names no place in the log any more,
  // also once the log has grown back past its position.
  changeEverything();
  EXPECT_EQ(db.rollbackTo(inner), ZvDb::kInvalidMark);
}

TEST_F(UndoLog, RollbackWaitsForOpenObjects) {
  ZvDbUndoMark mark = db.beginUndoMark();
  db.appendEntity(std::make_unique<ZvDbPoint>(ZvGePoint3d{9, 9, 0}));
  std::string changed = dump(db);
  ZvDbEntity* entity = nullptr;
  ASSERT_EQ(zvdbOpenObject(entity, ids.circle, ZvDb::kForRead), ZvDb::kOk);
  EXPECT_EQ(db.rollbackTo(mark), ZvDb::kObjectsOpen);
  EXPECT_EQ(dump(db), changed);
  entity->close();
  EXPECT_EQ(db.rollbackTo(mark), ZvDb::kOk);
}

// The change is recorded when the object is closed, so a mark taken while it was open
// still gets its change undone.
TEST_F(UndoLog, MarkTakenWhileAnObjectIsOpenCoversItsChange) {
  std::string before = dump(db);
  ZvDbLine* line = zvdbtest::openForWrite<ZvDbLine>(ids.line);
  ZvDbUndoMark mark = db.beginUndoMark();
  line->setEndPoint({-5, -5, 0});
  line->close();
  ASSERT_EQ(db.rollbackTo(mark), ZvDb::kOk);
  EXPECT_EQ(dump(db), before);
}

TEST_F(UndoLog, ClearedLogHasNoMarks) {
  ZvDbUndoMark mark = db.beginUndoMark();
  changeEverything();
  db.clearUndoLog();
  EXPECT_EQ(db.undoRecordCount(), 0u);
  EXPECT_EQ(db.rollbackTo(mark), ZvDb::kInvalidMark);
  EXPECT_EQ(db.rollbackTo(ZvDbUndoMark{}), ZvDb::kInvalidMark);
  ZvDbDatabase other;
  EXPECT_EQ(other.rollbackTo(other.beginUndoMark()), ZvDb::kOk);
}

TEST_F(UndoLog, RedoBringsBackWhatTheRollbackUndid) {
  ZvDbUndoMark first = db.beginUndoMark();
  ZvDbObjectId added = changeEverything();
  std::string afterFirst = dump(db);
  ZvDbUndoMark second = db.beginUndoMark();
  db.appendEntity(std::make_unique<ZvDbPoint>(ZvGePoint3d{-8, 8, 0}));
  zvdbDatabaseHeader(db).luprec = 7;
  std::string afterSecond = dump(db);

  ASSERT_EQ(db.rollbackTo(second), ZvDb::kOk);
  ASSERT_EQ(db.rollbackTo(first), ZvDb::kOk);
  EXPECT_FALSE(db.isUsableLayer(db.layerId(L"New")));
  ASSERT_TRUE(db.canRedoRollback());
  ASSERT_EQ(db.redoRollback(), ZvDb::kOk);
  EXPECT_EQ(dump(db), afterFirst);
  ZvDbCircle* circle = nullptr;
  ASSERT_EQ(zvdbOpenObject(circle, added, ZvDb::kForRead), ZvDb::kOk);  // the same id again
  EXPECT_EQ(circle->radius(), 3.0);
  circle->close();
  ASSERT_EQ(db.redoRollback(), ZvDb::kOk);
  EXPECT_EQ(dump(db), afterSecond);
  EXPECT_EQ(db.redoRollback(), ZvDb::kInvalidMark);
  // The marks are back in the log: undo works again after a redo.
  ASSERT_EQ(db.rollbackTo(second), ZvDb::kOk);
  EXPECT_EQ(dump(db), afterFirst);
}

TEST_F(UndoLog, AChangeEndsRedo) {
  ZvDbUndoMark mark = db.beginUndoMark();
  changeEverything();
  ASSERT_EQ(db.rollbackTo(mark), ZvDb::kOk);
  std::string rolledBack = dump(db);
  db.appendEntity(std::make_unique<ZvDbPoint>(ZvGePoint3d{1, 1, 0}));
  EXPECT_FALSE(db.canRedoRollback());
  EXPECT_EQ(db.redoRollback(), ZvDb::kInvalidMark);
  // Also a new mark: the next command's undo group begins with one.
  ASSERT_EQ(db.rollbackTo(mark), ZvDb::kOk);
  EXPECT_EQ(dump(db), rolledBack);
  db.beginUndoMark();
  EXPECT_FALSE(db.canRedoRollback());
}

TEST_F(UndoLog, AbandonLeavesTheLogAsBeforeItsMark) {
  const ZvDbUndoMark earlier = db.beginUndoMark();
  db.appendEntity(std::make_unique<ZvDbPoint>(ZvGePoint3d{2, 2, 0}));
  const std::string before = dump(db);
  const size_t records = db.undoRecordCount();
  const ZvDbUndoMark mark = db.beginUndoMark();
  const ZvDbObjectId added = changeEverything();

  ASSERT_EQ(db.abandonTo(mark), ZvDb::kOk);
  EXPECT_EQ(dump(db), before);
  EXPECT_EQ(db.undoRecordCount(), records) << "not even the mark is kept";
  EXPECT_FALSE(db.canRedoRollback()) << "what was given up never comes back";
  ZvDbEntity* entity = nullptr;
  EXPECT_EQ(zvdbOpenObject(entity, added, ZvDb::kForRead), ZvDb::kNotInDatabase);
  EXPECT_EQ(db.abandonTo(mark), ZvDb::kInvalidMark);
  // A new mark takes the same place in the log; the old one stays unusable.
  EXPECT_EQ(db.beginUndoMark().position, mark.position);
  EXPECT_EQ(db.rollbackTo(mark), ZvDb::kInvalidMark);
  // The earlier mark still goes back, and that rollback can be redone.
  ASSERT_EQ(db.rollbackTo(earlier), ZvDb::kOk);
  ASSERT_EQ(db.redoRollback(), ZvDb::kOk);
  EXPECT_EQ(dump(db), before);
}

TEST_F(UndoLog, AbandonWaitsForOpenObjects) {
  const ZvDbUndoMark mark = db.beginUndoMark();
  db.appendEntity(std::make_unique<ZvDbPoint>(ZvGePoint3d{2, 2, 0}));
  ZvDbEntity* open = zvdbtest::openForWrite<ZvDbEntity>(ids.line);
  EXPECT_EQ(db.abandonTo(mark), ZvDb::kObjectsOpen);
  open->close();
  EXPECT_EQ(db.abandonTo(mark), ZvDb::kOk);
}

TEST(UndoLogLarge, ThousandsOfCreatedEntitiesDisappear) {
  ZvDbDatabase db;
  std::string empty = dump(db);
  ZvDbUndoMark mark = db.beginUndoMark();
  for (int i = 0; i < 5000; ++i) {
    db.appendEntity(
        std::make_unique<ZvDbLine>(ZvGePoint3d{double(i), 0, 0}, ZvGePoint3d{0, double(i), 0}));
  }
  ASSERT_EQ(db.rollbackTo(mark), ZvDb::kOk);
  EXPECT_TRUE(db.entityIds().empty());
  EXPECT_EQ(dump(db), empty);
  // New entities get new handles: a name of a rolled-back entity never finds another.
  ZvDbObjectId next;
  db.appendEntity(std::make_unique<ZvDbPoint>(ZvGePoint3d{}), &next);
  EXPECT_GT(next.handle(), 5000u);
}

}  // namespace
