// The sample drawing that ships in examples/: it opens, holds what a user tries an
// array on, and is already in the form a save writes.
#include <gtest/gtest.h>
#include <fstream>
#include <map>
#include <sstream>
#include "zvdb.h"

namespace {

TEST(DemoDrawing, OpensWithTwoLayersOneOfThemLocked) {
  std::unique_ptr<ZvDbDatabase> demo;
  ZvDbDxfReport report;
  ASSERT_EQ(zvdbReadDxf(L"examples\\demo.dxf", demo, report), ZvDb::kOk);
  EXPECT_TRUE(report.skipped.empty());

  int locked = 0;
  for (const ZvDbObjectId& id : demo->layerIds()) {
    ZvDbLayerTableRecord* layer = nullptr;
    ASSERT_EQ(zvdbOpenObject(layer, id, ZvDb::kForRead), ZvDb::kOk);
    locked += layer->isLocked();
    layer->close();
  }
  EXPECT_GE(demo->layerIds().size(), 3u);  // "0" and two of its own
  EXPECT_EQ(locked, 1);

  std::map<std::wstring, int> kinds;
  for (const ZvDbObjectId& id : demo->entityIds()) {
    ZvDbEntity* entity = nullptr;
    ASSERT_EQ(zvdbOpenObject(entity, id, ZvDb::kForRead), ZvDb::kOk);
    ++kinds[entity->isA()->name()];
    entity->close();
  }
  EXPECT_GE(kinds[L"ZvDbLine"], 3);
  EXPECT_GE(kinds[L"ZvDbCircle"], 1);
  EXPECT_GE(kinds[L"ZvDbPolyline"], 1);
  EXPECT_GE(kinds[L"ZvDbText"], 1);

  std::ifstream file("examples\\demo.dxf", std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  EXPECT_EQ(zvdbDxfText(*demo), bytes.str());
}

}  // namespace
