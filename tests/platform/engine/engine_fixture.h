// Shared by the engine's tests: a reset host with a fresh drawing and the engine loaded,
// objects added to that drawing, selection sets of them, and reading back what -ARRAY made.
#pragma once
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "host_fixture.h"
#include "zvcore_result.h"
#include "zvdb.h"

class ArrayEngineTest : public HostTest {
 protected:
  void SetUp() override;
  void TearDown() override;
};

ZvDbDatabase& drawing();
// Appends an entity (on layer, when not null, with colour) and returns its id.
ZvDbObjectId addEntity(std::unique_ptr<ZvDbEntity> entity, const ZvDbObjectId& layer = {},
                       int color = ZVDB_COLOR_BYLAYER);
ZvDbObjectId addLayer(const std::wstring& name, bool locked);

// A selection set of the given objects, freed at the end of the scope.
class SelectionOf {
 public:
  explicit SelectionOf(const std::vector<ZvDbObjectId>& ids);
  ~SelectionOf();
  SelectionOf(const SelectionOf&) = delete;
  SelectionOf& operator=(const SelectionOf&) = delete;
  long long* name() { return name_; }

 private:
  zv_name name_ = {0, 0};
};

// Runs _.-ARRAY on a set of the objects, ends the selection, and gives up to eight
// responses after it; returns the command's result.
int runArray(const std::vector<ZvDbObjectId>& objects, std::vector<const wchar_t*> responses);

// The entities made since `before` was taken from drawing().entityIds().
std::vector<ZvDbObjectId> entitiesAfter(const std::vector<ZvDbObjectId>& before);

// Reads an entity of the drawing as T; fails the test when it cannot be opened as one.
template <class T, class Reader>
void readEntity(const ZvDbObjectId& id, Reader reader) {
  T* entity = nullptr;
  ASSERT_EQ(zvdbOpenObject(entity, id, ZvDb::kForRead), ZvDb::kOk);
  reader(*entity);
  entity->close();
}

// Points matched one to one, in any order, within tolerance; failures name the points.
void expectSamePoints(std::vector<ZvGePoint3d> actual, std::vector<ZvGePoint3d> expected,
                      double tolerance = 1e-9);

// The point turned counter-clockwise about the centre: the test's own geometry.
ZvGePoint3d turned(const ZvGePoint3d& point, const ZvGePoint3d& center, double radians);

constexpr double kPi = 3.14159265358979323846;
inline double degrees(double value) { return value * kPi / 180.0; }
