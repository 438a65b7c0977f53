// The engine tests' host, drawing and selection helpers.
#include "engine_fixture.h"
#include <algorithm>
#include <cmath>
#include "zvcore_commands.h"
#include "zvcore_rx.h"
#include "zvcore_selection.h"
#include "zvcore_variables.h"

void ArrayEngineTest::SetUp() {
  HostTest::SetUp();
  zvdbHostApplicationServices()->replaceWorkingDatabase(std::make_unique<ZvDbDatabase>());
  // The module runs -ARRAY with running object snaps off; so do these tests.
  ShareZVSysVar::setOSMODE(0);
  ASSERT_TRUE(zvrxLoadModule(L"ZvArray.crx", true, false));
}

void ArrayEngineTest::TearDown() {
  EXPECT_EQ(zvcoreLiveSelectionSetCount(), 0) << "a selection set leaked";
  HostTest::TearDown();
}

ZvDbDatabase& drawing() { return *zvdbHostApplicationServices()->workingDatabase(); }

ZvDbObjectId addEntity(std::unique_ptr<ZvDbEntity> entity, const ZvDbObjectId& layer, int color) {
  if (!layer.isNull()) {
    EXPECT_EQ(entity->setLayer(layer), ZvDb::kOk);
  }
  EXPECT_EQ(entity->setColorIndex(color), ZvDb::kOk);
  ZvDbObjectId id;
  EXPECT_EQ(drawing().appendEntity(std::move(entity), &id), ZvDb::kOk);
  return id;
}

ZvDbObjectId addLayer(const std::wstring& name, bool locked) {
  auto record = std::make_unique<ZvDbLayerTableRecord>(name, 3);
  EXPECT_EQ(record->setIsLocked(locked), ZvDb::kOk);
  ZvDbObjectId id;
  EXPECT_EQ(drawing().addLayer(std::move(record), &id), ZvDb::kOk);
  return id;
}

SelectionOf::SelectionOf(const std::vector<ZvDbObjectId>& ids) {
  for (const ZvDbObjectId& id : ids) {
    zv_name entity = {0, 0};
    EXPECT_EQ(zvdbGetEntityName(entity, id), ZvDb::kOk);
    const bool first = name_[0] == 0 && name_[1] == 0;
    zv_name result = {0, 0};
    EXPECT_EQ(zvedSSAdd(entity, first ? nullptr : name_, result), ZV_NORMAL);
    name_[0] = result[0];
    name_[1] = result[1];
  }
}

SelectionOf::~SelectionOf() {
  if (name_[0] != 0 || name_[1] != 0) zvedSSFree(name_);
}

int runArray(const std::vector<ZvDbObjectId>& objects, std::vector<const wchar_t*> responses) {
  SelectionOf set(objects);
  EXPECT_LE(responses.size(), 8u);
  // zvedCommandS takes a fixed list: missing responses become the end of the list.
  responses.resize(8, nullptr);
  auto type = [&](size_t i) { return responses[i] ? ZV_TYPE_TEXT : ZV_TYPE_END; };
  return zvedCommandS(ZV_TYPE_TEXT, L"_.-ARRAY", ZV_TYPE_SELSET, set.name(), ZV_TYPE_TEXT, L"",
                      type(0), responses[0], type(1), responses[1], type(2), responses[2], type(3),
                      responses[3], type(4), responses[4], type(5), responses[5], type(6),
                      responses[6], type(7), responses[7], ZV_TYPE_END);
}

std::vector<ZvDbObjectId> entitiesAfter(const std::vector<ZvDbObjectId>& before) {
  std::vector<ZvDbObjectId> made;
  for (const ZvDbObjectId& id : drawing().entityIds()) {
    if (std::find(before.begin(), before.end(), id) == before.end()) made.push_back(id);
  }
  return made;
}

namespace {

std::string pointText(const ZvGePoint3d& p) {
  return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}

bool within(const ZvGePoint3d& a, const ZvGePoint3d& b, double tolerance) {
  return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance &&
         std::fabs(a.z - b.z) <= tolerance;
}

}  // namespace

void expectSamePoints(std::vector<ZvGePoint3d> actual, std::vector<ZvGePoint3d> expected,
                      double tolerance) {
  EXPECT_EQ(actual.size(), expected.size());
  for (const ZvGePoint3d& point : expected) {
    const auto match = std::find_if(actual.begin(), actual.end(), [&](const ZvGePoint3d& other) {
      return within(other, point, tolerance);
    });
    if (match == actual.end()) {
      ADD_FAILURE() << "no copy at " << pointText(point);
      continue;
    }
    actual.erase(match);
  }
  for (const ZvGePoint3d& extra : actual) {
    ADD_FAILURE() << "unexpected copy at " << pointText(extra);
  }
}

ZvGePoint3d turned(const ZvGePoint3d& point, const ZvGePoint3d& center, double radians) {
  const double dx = point.x - center.x, dy = point.y - center.y;
  return {center.x + dx * std::cos(radians) - dy * std::sin(radians),
          center.y + dx * std::sin(radians) + dy * std::cos(radians), point.z};
}
