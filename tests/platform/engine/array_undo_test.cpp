// The copies of one -ARRAY run go as one: a transaction abort around the command or UNDO
// after it gives back exactly the drawing before it.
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

}  // namespace
