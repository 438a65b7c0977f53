// Undo groups: UNDO takes back the last command's changes as one step and REDO brings
// them back, groups opened inside a group belong to it, and aborted transactions take
// their groups with them.
#include "selection_fixture.h"

namespace {

using UndoGroups = SelectionTest;

// Adds one line along x in an undo group of its own, so each call makes one step for undo and
// redo. The group is closed before the id is returned.
ZvDbObjectId lineInGroup(const wchar_t* name, double length) {
  zvcoreBeginUndoGroup(name);
  ZvDbObjectId id;
  zvdbHostApplicationServices()->workingDatabase()->appendEntity(
      std::make_unique<ZvDbLine>(ZvGePoint3d{0, 0, 0}, ZvGePoint3d{length, 0, 0}), &id);
  zvcoreEndUndoGroup();
  return id;
}

// Only the end of the outermost group completes the step. The first end closes "-ARRAY", so the
// second line still falls into ARRAYCLASSIC, and one undo removes both lines.
TEST_F(UndoGroups, GroupsInsideAGroupAreOneStep) {
  zvcoreBeginUndoGroup(L"ARRAYCLASSIC");
  zvcoreBeginUndoGroup(L"-ARRAY");
  addLine(0, 0, 1, 1);
  zvcoreEndUndoGroup();
  addLine(0, 0, 2, 2);
  zvcoreEndUndoGroup();
  EXPECT_EQ(zvcoreUndoGroupCount(), 1);
  EXPECT_EQ(zvcoreUndo(), ZV_NORMAL);
  EXPECT_TRUE(drawing().entityIds().empty());
  // One end too many: it is reported on the command line.
  zvcoreEndUndoGroup();
  EXPECT_TRUE(commandLineShows(L"closed that was not open"));
}

// While the transaction is open, the undo is refused and takes nothing back. The abort then
// removes the "-ARRAY" group together with its line, so the count falls back to 1 and the next
// undo reaches LINE.
TEST_F(UndoGroups, AbortedTransactionTakesItsGroupsAlong) {
  zvcoreBeginUndoGroup(L"LINE");
  const ZvDbObjectId kept = addLine(0, 0, 1, 1);
  zvcoreEndUndoGroup();
  ZvTransactionManager& transactions = *zvDocManagerPtr()->curDocument()->transactionManager();
  transactions.startTransaction();
  zvcoreBeginUndoGroup(L"-ARRAY");
  addLine(0, 0, 5, 5);
  zvcoreEndUndoGroup();
  EXPECT_EQ(zvcoreUndo(), ZV_ERROR) << "not while a transaction is open";
  EXPECT_TRUE(commandLineShows(L"not available while a transaction is open"));
  transactions.abortTransaction();
  EXPECT_EQ(zvcoreUndoGroupCount(), 1) << "the previewed command's group went with the abort";
  EXPECT_EQ(drawing().entityIds(), std::vector<ZvDbObjectId>{kept});
  EXPECT_EQ(zvcoreUndo(), ZV_NORMAL);
  EXPECT_TRUE(drawing().entityIds().empty());
}

// The undo is called while the UNDO group is still open and takes back LINE, the group before it.
// Ending the UNDO group afterwards must not add an empty step, so the count is 0 and not 1.
TEST_F(UndoGroups, UndoFromInsideAGroupDropsThatGroup) {
  zvcoreBeginUndoGroup(L"LINE");
  addLine(0, 0, 1, 1);
  zvcoreEndUndoGroup();
  // The UNDO command runs in a group of its own, which the undo reaches behind.
  zvcoreBeginUndoGroup(L"UNDO");
  EXPECT_EQ(zvcoreUndo(), ZV_NORMAL);
  zvcoreEndUndoGroup();
  EXPECT_EQ(zvcoreUndoGroupCount(), 0);
  EXPECT_TRUE(drawing().entityIds().empty());
}

// A preview taken back, as often as the user likes, leaves nothing in the undo log: the
// command before it is undone and redone exactly as without it.
TEST_F(UndoGroups, AbortedTransactionLeavesNoUndoRecord) {
  // The two texts mark the drawing before and after the line, so undo and redo can be checked for
  // an exact return to each state.
  const std::string empty = drawingText();
  const ZvDbObjectId kept = lineInGroup(L"LINE", 1);
  const std::string afterLine = drawingText();
  // Counts the single records of the log and not the groups. Records left by an abort would show
  // here even if no group were left.
  const size_t records = drawing().undoRecordCount();
  ZvTransactionManager& transactions = *zvDocManagerPtr()->curDocument()->transactionManager();
  // Repeated so that anything an abort leaves behind would add up in the record count.
  for (int preview = 0; preview < 3; ++preview) {
    transactions.startTransaction();
    lineInGroup(L"-ARRAY", 5);
    ASSERT_EQ(transactions.abortTransaction(), ZV_NORMAL);
  }
  EXPECT_EQ(drawing().undoRecordCount(), records);
  EXPECT_EQ(zvcoreUndoGroupCount(), 1);
  EXPECT_EQ(zvcoreRedo(), ZV_ERROR) << "an abort is nothing to redo";
  EXPECT_EQ(drawingText(), afterLine);
  ASSERT_EQ(zvcoreUndo(), ZV_NORMAL);
  EXPECT_EQ(drawingText(), empty);
  ASSERT_EQ(zvcoreRedo(), ZV_NORMAL);
  EXPECT_EQ(drawingText(), afterLine);
  EXPECT_TRUE(exists(kept));
}

// The undo makes the line available to redo, but the change inside the transaction ends that.
// Aborting the transaction does not bring the redo back, so neither the undone line nor the
// previewed one can return.
TEST_F(UndoGroups, UndoThenAnAbortedTransactionLeavesNothingToRedo) {
  lineInGroup(L"LINE", 1);
  ASSERT_EQ(zvcoreUndo(), ZV_NORMAL);
  ZvTransactionManager& transactions = *zvDocManagerPtr()->curDocument()->transactionManager();
  transactions.startTransaction();
  const ZvDbObjectId previewed = addLine(9, 9, 10, 10);
  ASSERT_EQ(transactions.abortTransaction(), ZV_NORMAL);
  EXPECT_EQ(zvcoreRedo(), ZV_ERROR);
  EXPECT_TRUE(commandLineShows(L"Nothing to redo."));
  EXPECT_FALSE(exists(previewed));
  EXPECT_TRUE(drawing().entityIds().empty());
}

// The undo groups belong to the drawing that was replaced. The new one has none, so undo fails and
// cannot apply old changes to it.
TEST_F(UndoGroups, ANewDrawingStartsWithNothingToUndo) {
  zvcoreBeginUndoGroup(L"LINE");
  addLine(0, 0, 1, 1);
  zvcoreEndUndoGroup();
  zvdbHostApplicationServices()->replaceWorkingDatabase(std::make_unique<ZvDbDatabase>());
  EXPECT_EQ(zvcoreUndoGroupCount(), 0);
  EXPECT_EQ(zvcoreUndo(), ZV_ERROR);
}

// Three texts mark the empty drawing and the state after each command. Undo must walk back through
// them one at a time, and redo must walk forward through the same ones.
TEST_F(UndoGroups, UndoAndRedoOneCommandAtATime) {
  const std::string empty = drawingText();
  const ZvDbObjectId first = lineInGroup(L"FIRST", 1);
  const std::string afterFirst = drawingText();
  // This group mixes a new circle with a change to the line from the first group. Undoing it must
  // both remove the circle and put the line's end back from (7, 7) to (1, 0).
  zvcoreBeginUndoGroup(L"SECOND");
  add(std::make_unique<ZvDbCircle>(ZvGePoint3d{5, 5, 0}, 1.0));
  ZvDbLine* changed = nullptr;
  ASSERT_EQ(zvdbOpenObject(changed, first, ZvDb::kForWrite), ZvDb::kOk);
  changed->setEndPoint({7, 7, 0});
  changed->close();
  zvcoreEndUndoGroup();
  const std::string afterSecond = drawingText();
  EXPECT_EQ(zvcoreUndoGroupCount(), 2);

  ASSERT_EQ(zvcoreUndo(), ZV_NORMAL);
  EXPECT_EQ(drawingText(), afterFirst);
  EXPECT_TRUE(commandLineShows(L"Undone: SECOND"));
  ASSERT_EQ(zvcoreUndo(), ZV_NORMAL);
  EXPECT_EQ(drawingText(), empty);
  EXPECT_FALSE(exists(first));
  // Both groups are undone, so a third undo is an error.
  EXPECT_EQ(zvcoreUndo(), ZV_ERROR);
  EXPECT_TRUE(commandLineShows(L"Nothing to undo."));

  // Redo goes in the opposite order to undo: FIRST comes back before SECOND, because SECOND
  // changes the line that FIRST created.
  EXPECT_EQ(zvcoreRedo(), ZV_NORMAL);
  EXPECT_EQ(drawingText(), afterFirst);
  EXPECT_TRUE(exists(first)) << "back under its own id";
  EXPECT_EQ(zvcoreRedo(), ZV_NORMAL);
  EXPECT_EQ(drawingText(), afterSecond);
  EXPECT_TRUE(commandLineShows(L"Redone: SECOND"));
  EXPECT_EQ(zvcoreRedo(), ZV_ERROR);
  EXPECT_TRUE(commandLineShows(L"Nothing to redo."));
  EXPECT_EQ(zvcoreUndoGroupCount(), 2) << "redone groups can be undone again";
  EXPECT_EQ(zvcoreUndo(), ZV_NORMAL);
  EXPECT_EQ(drawingText(), afterFirst);
}

// The new line is added outside any group, and that alone is enough to end redo. Only the new line
// is in the drawing; the undone one does not come back.
TEST_F(UndoGroups, ChangeAfterUndoEndsRedo) {
  lineInGroup(L"LINE", 1);
  ASSERT_EQ(zvcoreUndo(), ZV_NORMAL);
  const ZvDbObjectId other = addLine(3, 3, 4, 4);
  EXPECT_EQ(zvcoreRedo(), ZV_ERROR);
  EXPECT_EQ(drawing().entityIds(), std::vector<ZvDbObjectId>{other});
}

// After SECOND is undone it could be redone, until the change inside the transaction drops it. The
// next undo takes back FIRST and makes it the only group to redo. The first redo therefore
// restores FIRST, the second finds nothing, and one entity is left.
TEST_F(UndoGroups, RedoNeverBringsBackAnAbortedTransaction) {
  lineInGroup(L"FIRST", 1);
  const ZvDbObjectId second = lineInGroup(L"SECOND", 2);
  ASSERT_EQ(zvcoreUndo(), ZV_NORMAL);
  ZvTransactionManager& transactions = *zvDocManagerPtr()->curDocument()->transactionManager();
  transactions.startTransaction();
  const ZvDbObjectId previewed = addLine(9, 9, 10, 10);
  transactions.abortTransaction();
  ASSERT_EQ(zvcoreUndo(), ZV_NORMAL);
  EXPECT_EQ(zvcoreRedo(), ZV_NORMAL);
  EXPECT_EQ(zvcoreRedo(), ZV_ERROR)
      << "SECOND was lost to the transaction; the abort is no command";
  EXPECT_FALSE(exists(previewed));
  EXPECT_FALSE(exists(second));
  EXPECT_EQ(drawing().entityIds().size(), 1u);
}

}  // namespace
