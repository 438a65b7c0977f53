// The current document's transactions: an abort puts the drawing back exactly, an end
// keeps the changes, transactions nest; and the document manager's bracketing pair.
#include "selection_fixture.h"

namespace {

using Transactions = SelectionTest;

// Looked up again at each call, because the current document depends on the working database and
// can change or be null within a test.
ZvTransactionManager& transactions() {
  return *zvDocManagerPtr()->curDocument()->transactionManager();
}

// Changes of every kind: new entities and a layer, a changed circle, an erased line,
// a locked layer and a header value.
void changeEverything(ZvDbDatabase& database, const ZvDbObjectId& circle, const ZvDbObjectId& line,
                      const ZvDbObjectId& layer) {
  // Every object opened below is closed again before the next step, since an abort is refused
  // while objects of the drawing are open. A failed ASSERT leaves only this helper and not the
  // test that called it.
  database.appendEntity(std::make_unique<ZvDbText>(ZvGePoint3d{1, 1, 0}, 2.0, L"new"));
  database.addLayer(std::make_unique<ZvDbLayerTableRecord>(L"NEW"));
  ZvDbCircle* changed = nullptr;
  ASSERT_EQ(zvdbOpenObject(changed, circle, ZvDb::kForWrite), ZvDb::kOk);
  changed->setRadius(9.0);
  changed->moveBy(3, 4);
  changed->close();
  ZvDbEntity* erased = nullptr;
  ASSERT_EQ(zvdbOpenObject(erased, line, ZvDb::kForWrite), ZvDb::kOk);
  erased->erase();
  erased->close();
  ZvDbLayerTableRecord* locked = nullptr;
  ASSERT_EQ(zvdbOpenObject(locked, layer, ZvDb::kForWrite), ZvDb::kOk);
  locked->setIsLocked(true);
  locked->close();
  database.setLimmax({100, 50});
}

// The drawing is compared as text, which covers entities, layers and header values in one go. The
// check that the text differs before the abort matters: without it the test would also pass if
// changeEverything had changed nothing. The ids are checked apart from the text, because the
// erased line must be reachable under its old id while the created entity must not.
TEST_F(Transactions, AbortPutsTheDrawingBackExactly) {
  const ZvDbObjectId layer = addLayer(L"A");
  const ZvDbObjectId line = addLine(0, 0, 3, 3, layer);
  const ZvDbObjectId circle = add(std::make_unique<ZvDbCircle>(ZvGePoint3d{5, 5, 0}, 1.0), layer);
  const std::string before = drawingText();
  ZvTransaction* transaction = transactions().startTransaction();
  ASSERT_NE(transaction, nullptr);
  EXPECT_EQ(transactions().topTransaction(), transaction);
  changeEverything(drawing(), circle, line, layer);
  // Taken before the abort, while the new entity is still in the list.
  const ZvDbObjectId created = drawing().entityIds().back();
  ASSERT_NE(drawingText(), before);
  EXPECT_EQ(transactions().abortTransaction(), ZV_NORMAL);
  EXPECT_EQ(drawingText(), before);
  EXPECT_FALSE(exists(created));
  EXPECT_TRUE(exists(line)) << "the erased line is back under its id";
  EXPECT_EQ(transactions().numActiveTransactions(), 0);
  EXPECT_EQ(transactions().topTransaction(), nullptr);
}

// With no transaction open, ending and aborting both return ZV_ERROR, and the line that was kept
// is not touched by the failed abort.
TEST_F(Transactions, EndKeepsTheChanges) {
  ZvTransaction* transaction = transactions().startTransaction();
  ASSERT_NE(transaction, nullptr);
  const ZvDbObjectId line = addLine(0, 0, 1, 1);
  EXPECT_EQ(transactions().endTransaction(), ZV_NORMAL);
  EXPECT_TRUE(exists(line));
  EXPECT_EQ(transactions().numActiveTransactions(), 0);
  EXPECT_EQ(transactions().endTransaction(), ZV_ERROR) << "none open";
  EXPECT_EQ(transactions().abortTransaction(), ZV_ERROR);
  EXPECT_TRUE(exists(line));
}

// The inner abort takes back only the second line, and the outer transaction becomes the top one
// again. The third line is then made in another inner transaction that is ended, but this only
// hands its work to the outer one. Aborting the outer transaction removes the first and the third
// line, which leaves the drawing empty.
TEST_F(Transactions, NestedTransactionsEndAndAbortInnermostFirst) {
  ZvTransaction* outer = transactions().startTransaction();
  const ZvDbObjectId first = addLine(0, 0, 1, 1);
  ZvTransaction* inner = transactions().startTransaction();
  ASSERT_NE(inner, outer);
  const ZvDbObjectId second = addLine(0, 0, 2, 2);
  EXPECT_EQ(transactions().numActiveTransactions(), 2);
  EXPECT_EQ(transactions().topTransaction(), inner);
  EXPECT_EQ(transactions().abortTransaction(), ZV_NORMAL);
  EXPECT_TRUE(exists(first));
  EXPECT_FALSE(exists(second));
  EXPECT_EQ(transactions().topTransaction(), outer);

  transactions().startTransaction();
  const ZvDbObjectId third = addLine(0, 0, 3, 3);
  EXPECT_EQ(transactions().endTransaction(), ZV_NORMAL);
  EXPECT_EQ(transactions().abortTransaction(), ZV_NORMAL)
      << "the outer abort takes the ended inner work too";
  EXPECT_FALSE(exists(first));
  EXPECT_FALSE(exists(third));
  EXPECT_TRUE(drawing().entityIds().empty());
}

// An object opened only for reading is enough to block the abort. The refusal must leave the
// transaction in place, so that the same call succeeds once the object is closed.
TEST_F(Transactions, AbortRefusedWhileAnObjectIsOpenCanBeRetried) {
  const ZvDbObjectId line = addLine(0, 0, 1, 1);
  transactions().startTransaction();
  const ZvDbObjectId created = addLine(5, 5, 6, 6);
  ZvDbEntity* open = nullptr;
  ASSERT_EQ(zvdbOpenObject(open, line, ZvDb::kForRead), ZvDb::kOk);
  EXPECT_EQ(transactions().abortTransaction(), ZV_ERROR);
  EXPECT_TRUE(commandLineShows(L"objects of the drawing are still open"));
  EXPECT_EQ(transactions().numActiveTransactions(), 1) << "still open for another try";
  open->close();
  EXPECT_EQ(transactions().abortTransaction(), ZV_NORMAL);
  EXPECT_FALSE(exists(created));
}

// "_X" takes the whole drawing, here the line from before the transaction and the one made inside
// it. After the abort the second line no longer exists, so the pickfirst set must hold only the
// first and no id of a vanished entity.
TEST_F(Transactions, AbortDropsCreatedEntitiesFromThePickfirstSet) {
  const ZvDbObjectId kept = addLine(0, 0, 1, 1);
  transactions().startTransaction();
  addLine(5, 5, 6, 6);
  zv_name all;
  ASSERT_EQ(zvedSSGet(L"_X", nullptr, nullptr, nullptr, all), ZV_NORMAL);
  zvedSSSetFirst(all, all);
  transactions().abortTransaction();
  EXPECT_EQ(zvcorePickfirstEntities(), std::vector<ZvDbObjectId>{kept});
  // The selection set belongs to the test and is freed here; the abort does not do that.
  zvedSSFree(all);
}

// Without a working database there is no current document, so transactions() must not be called
// between the two replacements. The new database brings the document back with a count of 0,
// although the transaction was neither ended nor aborted.
TEST_F(Transactions, NoDrawingNoDocumentAndANewDrawingDropsOpenTransactions) {
  transactions().startTransaction();
  auto previous = zvdbHostApplicationServices()->replaceWorkingDatabase(nullptr);
  EXPECT_EQ(zvDocManagerPtr()->curDocument(), nullptr);
  zvdbHostApplicationServices()->replaceWorkingDatabase(std::make_unique<ZvDbDatabase>());
  EXPECT_EQ(transactions().numActiveTransactions(), 0)
      << "a transaction of the old drawing cannot go on";
  EXPECT_EQ(zvDocManagerPtr()->curDocument()->database(),
            zvdbHostApplicationServices()->workingDatabase());
}

// Two begins raise the depth to 2 and two ends bring it back to 0. The third end is refused and
// the depth stays at 0, so a later begin would again count from zero.
TEST_F(Transactions, BracketingPairIsABalancedCounter) {
  ZvApDocManager* manager = zvDocManagerPtr();
  EXPECT_EQ(manager->beginDocumentWork(), ZV_NORMAL);
  EXPECT_EQ(manager->beginDocumentWork(), ZV_NORMAL);
  EXPECT_EQ(manager->documentWorkDepth(), 2);
  EXPECT_EQ(manager->endDocumentWork(), ZV_NORMAL);
  EXPECT_EQ(manager->endDocumentWork(), ZV_NORMAL);
  EXPECT_EQ(manager->endDocumentWork(), ZV_ERROR) << "closing more than opened is refused";
  EXPECT_EQ(manager->documentWorkDepth(), 0);
  EXPECT_TRUE(commandLineShows(L"closed more often than it was opened"));
}

}  // namespace
