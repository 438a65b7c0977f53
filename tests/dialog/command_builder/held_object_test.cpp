// The builder's array when a selected object is held open for write elsewhere: the object
// stays in the selection the record takes, and the array engine refuses the whole array, so
// nothing is made and the host is left as it was.
#include "builder_fixture.h"
#include "zvcore_host.h"
#include "zvcore_result.h"
#include "zvdb_services.h"

namespace buildertest {
namespace {

TEST_F(CommandBuilderTest, AnObjectOpenForWriteElsewhereStopsTheWholeArray) {
  addLine({3, 0, 0}, {4, 1, 0});
  const ZvDbObjectId circle = addCircle({5, 1, 0}, 0.5);
  ZvDbEntity* held = nullptr;
  ASSERT_EQ(zvdbOpenObject(held, circle, ZvDb::kForWrite), ZvDb::kOk);
  selectAll();
  EXPECT_EQ(settings.selectionCount, 2) << "the held object is selected with the other";
  settings.arrayType = 0;
  settings.rows = 2;
  settings.columns = 3;
  settings.rowOffset = 2.0;
  settings.columnOffset = 2.0;
  const ZvDbDatabase& drawing = *zvdbHostApplicationServices()->workingDatabase();
  const std::vector<ZvDbObjectId> before = drawing.entityIds();
  const size_t undoRecords = drawing.undoRecordCount();
  const HostState state = hostState();

  runArrayCommand();

  const std::vector<ZvCommandRun> journal = zvcoreCommandJournal();
  ASSERT_EQ(journal.size(), 1u);
  EXPECT_EQ(journal[0].name, L"_.-ARRAY");
  EXPECT_EQ(journal[0].result, ZV_ERROR);
  EXPECT_NE(zvcoreCommandLineText().find(L"1 selected object(s) open for write elsewhere"),
            std::wstring::npos);
  EXPECT_EQ(drawing.entityIds(), before);
  // Only the mark that opens the command's undo group, and no change after it.
  EXPECT_EQ(drawing.undoRecordCount(), undoRecords + 1);
  expectRestored(state);
  held->close();

  // Closed again, the same record builds the whole array.
  runArrayCommand();
  EXPECT_EQ(drawing.entityIds().size(), 12u);
}

}  // namespace
}  // namespace buildertest
