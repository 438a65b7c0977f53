// The filter that keeps only usable objects in the Array dialog's selection: with no
// current drawing it keeps nothing and says nothing, and entries that no longer name an
// entity of a live drawing leave the set, so the count matches what would be arrayed.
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
  std::unique_ptr<ZvDbDatabase> drawing = zvdbHostApplicationServices()->replaceWorkingDatabase(nullptr);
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

}  // namespace
