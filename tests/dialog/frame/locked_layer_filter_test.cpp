// The filter that keeps only usable objects in the Array dialog's selection: with no
// current drawing it keeps nothing and says nothing, and entries that no longer name an
// entity of a live drawing, or name one erased or undone since, leave the set, so the count
// matches what would be arrayed.
#include <gtest/gtest.h>

#include <memory>

#include "object_selection.h"
#include "resource_ids.h"
#include "resource_library.h"
#include "zvcore_host.h"
#include "zvcore_selection.h"
#include "zvdb.h"
#include "zvtest/driver.h"

namespace {

using namespace zvarray;

class LockedLayerFilterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zvcoreResetHost();
    zvdbHostApplicationServices()->replaceWorkingDatabase(std::make_unique<ZvDbDatabase>());
  }
  void TearDown() override {
    zvcoreResetHost();
    zvdbHostApplicationServices()->replaceWorkingDatabase(std::make_unique<ZvDbDatabase>());
  }

  static ZvDbDatabase& working() { return *zvdbHostApplicationServices()->workingDatabase(); }

  // A line of the working drawing, on a locked layer or on layer "0", added to set.
  static void addLine(bool onLockedLayer, zv_name set) {
    ZvDbDatabase& drawing = working();
    auto line = std::make_unique<ZvDbLine>(ZvGePoint3d{0, 0, 0}, ZvGePoint3d{1, 0, 0});
    if (onLockedLayer) {
      ZvDbObjectId layer = drawing.layerId(L"Locked");
      if (layer.isNull()) {
        auto record = std::make_unique<ZvDbLayerTableRecord>(L"Locked");
        record->setIsLocked(true);
        ASSERT_EQ(drawing.addLayer(std::move(record), &layer), ZvDb::kOk);
      }
      line->setLayer(layer);
    }
    ZvDbObjectId id;
    ASSERT_EQ(drawing.appendEntity(std::move(line), &id), ZvDb::kOk);
    zv_name entity = {0, 0};
    ASSERT_EQ(zvdbGetEntityName(entity, id), ZvDb::kOk);
    ASSERT_EQ(zvedSSAdd(entity, set, set), ZV_NORMAL);
  }

  // Runs the filter on the UI thread while script answers whatever box it shows; a box
  // that nobody answers fails the test.
  int filter(zv_name set, const std::function<void()>& script) {
    ArraySettings settings = {};
    zvtest::Driver driver;
    driver.start(script);
    const int kept = removeLockedLayerObjects(settings, set);
    driver.finish();
    return kept;
  }

  // The entity of the set's entry at index, erased.
  static void eraseEntry(zv_name set, int index) {
    zv_name entity = {0, 0};
    ASSERT_EQ(zvedSSName(set, index, entity), ZV_NORMAL);
    ZvDbObjectId id;
    ASSERT_EQ(zvdbGetObjectId(id, entity), ZvDb::kOk);
    ZvDbEntity* opened = nullptr;
    ASSERT_EQ(zvdbOpenObject(opened, id, ZvDb::kForWrite), ZvDb::kOk);
    EXPECT_EQ(opened->erase(), ZvDb::kOk);
    opened->close();
  }

  static int length(zv_name set) {
    int count = -1;
    EXPECT_EQ(zvedSSLength(set, &count), ZV_NORMAL);
    return count;
  }
};

TEST_F(LockedLayerFilterTest, WithoutACurrentDrawingNothingIsKeptAndNothingShown) {
  zv_name set = {0, 0};
  addLine(false, set);
  addLine(true, set);
  // The drawing stays alive, so every entry could still be read.
  std::unique_ptr<ZvDbDatabase> drawing =
      zvdbHostApplicationServices()->replaceWorkingDatabase(nullptr);
  EXPECT_EQ(filter(set, [] {}), 0);
  zvedSSFree(set);
}

TEST_F(LockedLayerFilterTest, EntriesOfAGoneDrawingLeaveTheSetWithoutCountingAsLocked) {
  zv_name set = {0, 0};
  addLine(false, set);
  std::unique_ptr<ZvDbDatabase> gone =
      zvdbHostApplicationServices()->replaceWorkingDatabase(std::make_unique<ZvDbDatabase>());
  addLine(false, set);
  addLine(true, set);
  zv_name usable = {0, 0};
  ASSERT_EQ(zvedSSName(set, 1, usable), ZV_NORMAL);
  gone.reset();
  std::wstring warning;
  EXPECT_EQ(filter(set,
                   [&] {
                     zvtest::MessageBoxWindow box = zvtest::waitForMessageBox();
                     warning = box.text();
                     box.clickButton(IDOK);
                   }),
            1);
  CString expected;
  expected.Format(loadModuleString(IDS_LOCKED_LAYER_OBJECTS).c_str(), 1, 3);
  EXPECT_EQ(warning, static_cast<const wchar_t*>(expected));
  ASSERT_EQ(length(set), 1);
  zv_name left = {0, 0};
  ASSERT_EQ(zvedSSName(set, 0, left), ZV_NORMAL);
  EXPECT_EQ(left[0], usable[0]);
  EXPECT_EQ(left[1], usable[1]);
  zvedSSFree(set);
}

TEST_F(LockedLayerFilterTest, ErasedAndUndoneEntitiesLeaveTheSetWithoutAWarning) {
  zv_name set = {0, 0};
  addLine(false, set);
  addLine(true, set);
  eraseEntry(set, 1);
  const ZvDbUndoMark beforeThird = working().beginUndoMark();
  addLine(false, set);
  ASSERT_EQ(working().rollbackTo(beforeThird), ZvDb::kOk);
  addLine(false, set);
  zv_name first = {0, 0}, fourth = {0, 0};
  ASSERT_EQ(zvedSSName(set, 0, first), ZV_NORMAL);
  ASSERT_EQ(zvedSSName(set, 3, fourth), ZV_NORMAL);
  EXPECT_EQ(filter(set, [] {}), 2) << "neither the erased locked one nor the undone one counts";
  ASSERT_EQ(length(set), 2);
  zv_name left = {0, 0};
  ASSERT_EQ(zvedSSName(set, 0, left), ZV_NORMAL);
  EXPECT_TRUE(left[0] == first[0] && left[1] == first[1]);
  ASSERT_EQ(zvedSSName(set, 1, left), ZV_NORMAL);
  EXPECT_TRUE(left[0] == fourth[0] && left[1] == fourth[1]);
  zvedSSFree(set);
}

// Open for write elsewhere: still in the drawing, so it stays and counts.
TEST_F(LockedLayerFilterTest, AnEntityOpenElsewhereStaysAndCounts) {
  zv_name set = {0, 0};
  addLine(false, set);
  zv_name entity = {0, 0};
  ASSERT_EQ(zvedSSName(set, 0, entity), ZV_NORMAL);
  ZvDbObjectId id;
  ASSERT_EQ(zvdbGetObjectId(id, entity), ZvDb::kOk);
  ZvDbEntity* opened = nullptr;
  ASSERT_EQ(zvdbOpenObject(opened, id, ZvDb::kForWrite), ZvDb::kOk);
  EXPECT_EQ(filter(set, [] {}), 1);
  EXPECT_EQ(length(set), 1);
  opened->close();
  zvedSSFree(set);
}

}  // namespace
