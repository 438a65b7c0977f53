// The host's drawing commands in-process, where the host's state can be set up that a
// script cannot reach: OPEN refused while the document bracket or a transaction is up,
// ZOOM without a drawing view, ERASE of an object held open elsewhere, and the current
// layer when its drawing or layer is gone.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include "app_process.h"
#include "zvcore_commands.h"
#include "zvcore_documents.h"
#include "zvcore_host.h"
#include "zvcore_selection.h"
#include "zvdb.h"

namespace {

class DrawingCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    zvcoreResetHost();
    zvdbHostApplicationServices()->replaceWorkingDatabase(std::make_unique<ZvDbDatabase>());
  }
  void TearDown() override { zvcoreResetHost(); }

  static ZvDbDatabase& drawing() { return *zvdbHostApplicationServices()->workingDatabase(); }
  static bool shows(const std::wstring& text) {
    return zvcoreCommandLineText().find(text) != std::wstring::npos;
  }
  static int open(const std::wstring& path) {
    return zvedCommandS(ZV_TYPE_TEXT, L"OPEN", ZV_TYPE_TEXT, path.c_str(), ZV_TYPE_END);
  }
  // The layer of the last entity, after a POINT.
  static std::wstring layerOfNewPoint() {
    const double at[3] = {1, 1, 0};
    EXPECT_EQ(zvedCommandS(ZV_TYPE_TEXT, L"POINT", ZV_TYPE_POINT, at, ZV_TYPE_END), ZV_NORMAL);
    ZvDbEntity* entity = nullptr;
    EXPECT_EQ(zvdbOpenObject(entity, drawing().entityIds().back(), ZvDb::kForRead), ZvDb::kOk);
    ZvDbLayerTableRecord* layer = nullptr;
    EXPECT_EQ(zvdbOpenObject(layer, entity->layerId(), ZvDb::kForRead), ZvDb::kOk);
    const std::wstring name = layer->name();
    layer->close();
    entity->close();
    return name;
  }
  static void makeLayer(const wchar_t* name) {
    EXPECT_EQ(zvedCommandS(ZV_TYPE_TEXT, L"LAYER", ZV_TYPE_TEXT, L"M", ZV_TYPE_TEXT, name,
                           ZV_TYPE_TEXT, L"", ZV_TYPE_END),
              ZV_NORMAL);
  }
};

TEST_F(DrawingCommands, OpenIsRefusedWhileTheDrawingIsInUse) {
  const ZvDbDatabase* before = &drawing();
  zvDocManagerPtr()->beginDocumentWork();
  EXPECT_EQ(open(sourceFile(L"examples/demo.dxf")), ZV_ERROR);
  EXPECT_TRUE(shows(L"OPEN is not available while the drawing is in use by a command."));
  zvDocManagerPtr()->endDocumentWork();

  ZvTransactionManager* transactions = zvDocManagerPtr()->curDocument()->transactionManager();
  ASSERT_NE(transactions->startTransaction(), nullptr);
  EXPECT_EQ(open(sourceFile(L"examples/demo.dxf")), ZV_ERROR);
  EXPECT_TRUE(shows(L"OPEN is not available while a transaction is open."));
  transactions->endTransaction();
  EXPECT_EQ(&drawing(), before) << "the drawing stays";

  EXPECT_EQ(open(sourceFile(L"examples/demo.dxf")), ZV_NORMAL);
  EXPECT_NE(&drawing(), before);
  EXPECT_EQ(drawing().entityIds().size(), 9u);
}

TEST_F(DrawingCommands, ZoomWithoutADrawingViewSaysSo) {
  EXPECT_EQ(zvedCommandS(ZV_TYPE_TEXT, L"ZOOM", ZV_TYPE_TEXT, L"E", ZV_TYPE_END), ZV_ERROR);
  EXPECT_TRUE(shows(L"There is no drawing view to zoom."));
}

// ERASE of the objects selected before it, one of them held open for write by someone
// else: the others go, the held one stays (and stays selected), and the command line
// says why.
TEST_F(DrawingCommands, EraseLeavesAnObjectOpenElsewhereAndSaysSo) {
  ZvDbObjectId free, held;
  ASSERT_EQ(drawing().appendEntity(
                std::make_unique<ZvDbLine>(ZvGePoint3d{0, 0, 0}, ZvGePoint3d{1, 0, 0}), &free),
            ZvDb::kOk);
  ASSERT_EQ(drawing().appendEntity(std::make_unique<ZvDbCircle>(ZvGePoint3d{5, 5, 0}, 1), &held),
            ZvDb::kOk);
  zv_name all;
  ASSERT_EQ(zvedSSGet(L"_X", nullptr, nullptr, nullptr, all), ZV_NORMAL);
  ASSERT_EQ(zvedSSSetFirst(all, all), ZV_NORMAL);
  zvedSSFree(all);
  ZvDbEntity* holder = nullptr;
  ASSERT_EQ(zvdbOpenObject(holder, held, ZvDb::kForWrite), ZvDb::kOk);

  EXPECT_EQ(zvedCommandS(ZV_TYPE_TEXT, L"ERASE", ZV_TYPE_END), ZV_NORMAL);
  EXPECT_TRUE(shows(L"1 object(s) open elsewhere were not erased."));
  EXPECT_EQ(drawing().entityIds(), std::vector<ZvDbObjectId>{held});
  EXPECT_EQ(zvcorePickfirstEntities(), std::vector<ZvDbObjectId>{held});
  holder->close();
}

TEST_F(DrawingCommands, CurrentLayerFallsBackToZeroWhenItsLayerOrDrawingGoes) {
  makeLayer(L"Parts");
  EXPECT_EQ(layerOfNewPoint(), L"Parts");
  zvcoreUndo();  // the POINT
  zvcoreUndo();  // the LAYER that made Parts
  EXPECT_TRUE(drawing().layerId(L"Parts").isNull());
  EXPECT_EQ(layerOfNewPoint(), L"0");

  makeLayer(L"Parts");
  ASSERT_EQ(open(sourceFile(L"examples/demo.dxf")), ZV_NORMAL);
  EXPECT_EQ(layerOfNewPoint(), L"0") << "a drawing just opened starts on layer 0";
}

}  // namespace
