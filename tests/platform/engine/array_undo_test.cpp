// The copies of one -ARRAY run go as one: a transaction abort around the command or UNDO
// after it gives back exactly the drawing before it, and a run that fails midway leaves
// nothing of itself to undo or redo.
#include "append_failure.h"
#include "engine_fixture.h"
#include "zvcore_commands.h"
#include "zvcore_documents.h"

namespace {

class ArrayUndo : public ArrayEngineTest {
 protected:
  ZvDbObjectId line, circle;
  void SetUp() override {
    ArrayEngineTest::SetUp();
    zvcoreResetDocuments();
    line = addEntity(std::make_unique<ZvDbLine>(ZvGePoint3d{0, 0, 0}, ZvGePoint3d{1, 1, 0}), {}, 2);
    circle = addEntity(std::make_unique<ZvDbCircle>(ZvGePoint3d{3, 0, 0}, 0.5));
  }
  void TearDown() override {
    zvcoreResetDocuments();
    ArrayEngineTest::TearDown();
  }

  int runPolar() {
    SelectionOf set({line, circle});
    return zvedCommandS(ZV_TYPE_TEXT, L"_.-ARRAY", ZV_TYPE_SELSET, set.name(), ZV_TYPE_TEXT, L"",
                        ZV_TYPE_TEXT, L"_P", ZV_TYPE_TEXT, L"0,0", ZV_TYPE_TEXT, L"8", ZV_TYPE_TEXT,
                        L"", ZV_TYPE_TEXT, L"_Y", ZV_TYPE_END);
  }
};

TEST_F(ArrayUndo, TransactionAbortRestoresTheDrawingExactly) {
  const std::string before = zvdbDxfText(drawing());
  const std::vector<ZvDbObjectId> ids = drawing().entityIds();
  ZvTransactionManager* transactions = zvDocManagerPtr()->curDocument()->transactionManager();
  ASSERT_NE(transactions->startTransaction(), nullptr);
  ASSERT_EQ(runPolar(), ZV_NORMAL);
  const std::vector<ZvDbObjectId> made = entitiesAfter(ids);
  ASSERT_EQ(made.size(), 14u);
  ASSERT_EQ(transactions->abortTransaction(), ZV_NORMAL);
  EXPECT_EQ(zvdbDxfText(drawing()), before);
  EXPECT_EQ(drawing().entityIds(), ids);
  for (const ZvDbObjectId& id : made) {
    ZvDbEntity* entity = nullptr;
    EXPECT_EQ(zvdbOpenObject(entity, id, ZvDb::kForRead), ZvDb::kNotInDatabase);
  }
}

TEST_F(ArrayUndo, UndoTakesTheWholeArrayAway) {
  const std::string before = zvdbDxfText(drawing());
  ASSERT_EQ(runPolar(), ZV_NORMAL);
  ASSERT_EQ(drawing().entityIds().size(), 16u);
  ASSERT_EQ(zvcoreUndo(), ZV_NORMAL);
  EXPECT_EQ(zvdbDxfText(drawing()), before);
}

// The drawing runs out of memory at the sixth copy added, once, within the scope.
class SixthAppendFails {
 public:
  SixthAppendFails() { zvdbFailAppendAfter(5); }
  ~SixthAppendFails() { zvdbFailAppendAfter(-1); }
  SixthAppendFails(const SixthAppendFails&) = delete;
  SixthAppendFails& operator=(const SixthAppendFails&) = delete;
};

// The copies added before the failure are given up, not rolled back for a REDO: the undo
// log keeps only the failed command's own (empty) step, REDO has nothing, and UNDO steps
// over the failed command to the one before it as over any refused command.
TEST_F(ArrayUndo, ArrayFailingMidwayLeavesNothingToRedo) {
  const std::vector<std::vector<const wchar_t*>> arrays = {{L"_R", L"2", L"3", L"1", L"1"},
                                                           {L"_P", L"0,0", L"8", L"", L"_Y"}};
  for (const std::vector<const wchar_t*>& responses : arrays) {
    SCOPED_TRACE(testing::Message() << "array type " << responses[0]);
    zvcoreResetDocuments();
    const std::string empty = zvdbDxfText(drawing());
    zvcoreBeginUndoGroup(L"CIRCLE");
    addEntity(std::make_unique<ZvDbCircle>(ZvGePoint3d{9, 9, 0}, 1));
    zvcoreEndUndoGroup();
    const std::string afterCircle = zvdbDxfText(drawing());
    const size_t records = drawing().undoRecordCount();
    {
      SixthAppendFails outOfMemory;
      EXPECT_EQ(runArray({line, circle}, responses), ZV_ERROR);
    }
    EXPECT_TRUE(commandLineShows(L"not enough memory")) << testing::PrintToString(commandLine());
    EXPECT_EQ(zvdbDxfText(drawing()), afterCircle);
    EXPECT_EQ(drawing().undoRecordCount(), records + 1) << "only the mark of the command's step";
    EXPECT_FALSE(drawing().canRedoRollback());
    EXPECT_EQ(zvcoreRedo(), ZV_ERROR);
    EXPECT_EQ(zvdbDxfText(drawing()), afterCircle);

    ASSERT_EQ(zvcoreUndo(), ZV_NORMAL);  // the failed command's step, which changed nothing
    EXPECT_EQ(zvdbDxfText(drawing()), afterCircle);
    ASSERT_EQ(zvcoreUndo(), ZV_NORMAL);
    EXPECT_TRUE(commandLineShows(L"Undone: CIRCLE"));
    EXPECT_EQ(zvdbDxfText(drawing()), empty);
    ASSERT_EQ(zvcoreRedo(), ZV_NORMAL);
    ASSERT_EQ(zvcoreRedo(), ZV_NORMAL);
    EXPECT_EQ(zvdbDxfText(drawing()), afterCircle) << "REDO brings back no copy";
    EXPECT_FALSE(drawing().canRedoRollback());
  }
}

}  // namespace
