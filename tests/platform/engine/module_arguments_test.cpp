// The argument lists the Array dialog sends to _.-ARRAY, formatted as the dialog formats
// them, are taken whole and make the array they describe.
#include <cmath>
#include <cstdio>
#include "engine_fixture.h"
#include "zvcore_commands.h"
#include "zvcore_journal.h"
#include "zvcore_variables.h"

namespace {

std::wstring fixed(const wchar_t* format, double value) {
  wchar_t text[64];
  swprintf(text, 64, format, value);
  return text;
}

std::wstring pointArgument(double x, double y) {
  wchar_t text[128];
  swprintf(text, 128, L"%0.16f,%0.16f", x, y);
  return text;
}

class ModuleArguments : public ArrayEngineTest {
 protected:
  const ZvGePoint3d start{4, 1, 0};
  ZvDbObjectId line;
  std::vector<ZvDbObjectId> before;
  void SetUp() override {
    ArrayEngineTest::SetUp();
    line = addEntity(std::make_unique<ZvDbLine>(start, ZvGePoint3d{5, 1, 0}));
    before = drawing().entityIds();
  }

  std::vector<ZvGePoint3d> madeStarts() {
    std::vector<ZvGePoint3d> starts;
    for (const ZvDbObjectId& id : entitiesAfter(before))
      readEntity<ZvDbLine>(id, [&](const ZvDbLine& l) { starts.push_back(l.startPoint()); });
    return starts;
  }

  void expectOneRunThatSucceeded() {
    const std::vector<ZvCommandRun> journal = zvcoreCommandJournal();
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].name, L"_.-ARRAY");
    EXPECT_EQ(journal[0].result, ZV_NORMAL);
  }
};

TEST_F(ModuleArguments, PolarCountAndFillWithTheDefaultBasePoint) {
  SelectionOf set({line});
  const std::wstring center = pointArgument(1, 2), fill = fixed(L"%0.16fr", 2 * kPi);
  EXPECT_EQ(fill, L"6.2831853071795862r");
  ASSERT_EQ(zvedCommandS(ZV_TYPE_TEXT, L"_.-ARRAY", ZV_TYPE_SELSET, set.name(), ZV_TYPE_TEXT, L"",
                         ZV_TYPE_TEXT, L"_P", ZV_TYPE_TEXT, center.c_str(), ZV_TYPE_TEXT, L"6",
                         ZV_TYPE_TEXT, fill.c_str(), ZV_TYPE_TEXT, L"_Y", ZV_TYPE_END),
            ZV_NORMAL);
  expectOneRunThatSucceeded();
  std::vector<ZvGePoint3d> expected;
  for (int k = 1; k < 6; ++k) expected.push_back(turned(start, {1, 2, 0}, k * kPi / 3));
  expectSamePoints(madeStarts(), expected);
}

TEST_F(ModuleArguments, PolarFillAndItemAngleWithTheDefaultBasePoint) {
  ShareZVSysVar::setANGDIR(1);
  SelectionOf set({line});
  const std::wstring center = pointArgument(-1.5, 0.25);
  const std::wstring fill = fixed(L"%0.16fr", degrees(120));
  const std::wstring item = fixed(L"%0.16fr", -degrees(40));  // negated for ANGDIR 1
  ASSERT_EQ(zvedCommandS(ZV_TYPE_TEXT, L"_.-ARRAY", ZV_TYPE_SELSET, set.name(), ZV_TYPE_TEXT, L"",
                         ZV_TYPE_TEXT, L"_P", ZV_TYPE_TEXT, center.c_str(), ZV_TYPE_TEXT, L"",
                         ZV_TYPE_TEXT, fill.c_str(), ZV_TYPE_TEXT, item.c_str(), ZV_TYPE_TEXT,
                         L"_N", ZV_TYPE_END),
            ZV_NORMAL);
  expectOneRunThatSucceeded();
  // 120 at 40 gives 4 items, clockwise with ANGDIR 1; the line's start is the base point.
  std::vector<ZvGePoint3d> expected;
  for (int k = 1; k < 4; ++k) expected.push_back(turned(start, {-1.5, 0.25, 0}, -k * degrees(40)));
  expectSamePoints(madeStarts(), expected);
}

TEST_F(ModuleArguments, PolarWithAGivenBasePoint) {
  SelectionOf set({line});
  const std::wstring base = pointArgument(4.5, 1), center = pointArgument(0, 0);
  const std::wstring fill = fixed(L"%0.16fr", -degrees(90));
  ASSERT_EQ(zvedCommandS(ZV_TYPE_TEXT, L"_.-ARRAY", ZV_TYPE_SELSET, set.name(), ZV_TYPE_TEXT, L"",
                         ZV_TYPE_TEXT, L"_P", ZV_TYPE_TEXT, L"_B", ZV_TYPE_TEXT, base.c_str(),
                         ZV_TYPE_TEXT, center.c_str(), ZV_TYPE_TEXT, L"3", ZV_TYPE_TEXT,
                         fill.c_str(), ZV_TYPE_TEXT, L"_N", ZV_TYPE_END),
            ZV_NORMAL);
  expectOneRunThatSucceeded();
  std::vector<ZvGePoint3d> expected;
  for (int k = 1; k < 3; ++k) {
    const ZvGePoint3d to = turned({4.5, 1, 0}, {0, 0, 0}, -k * degrees(45));
    expected.push_back({start.x + to.x - 4.5, start.y + to.y - 1, 0});
  }
  expectSamePoints(madeStarts(), expected);
}

TEST_F(ModuleArguments, PolarWithABasePointAndTheItemAngle) {
  SelectionOf set({line});
  const std::wstring base = pointArgument(0, 1), center = pointArgument(0, 0);
  const std::wstring fill = fixed(L"%0.16fr", 2 * kPi), item = fixed(L"%0.16fr", degrees(90));
  ASSERT_EQ(
      zvedCommandS(ZV_TYPE_TEXT, L"_.-ARRAY", ZV_TYPE_SELSET, set.name(), ZV_TYPE_TEXT, L"",
                   ZV_TYPE_TEXT, L"_P", ZV_TYPE_TEXT, L"_B", ZV_TYPE_TEXT, base.c_str(),
                   ZV_TYPE_TEXT, center.c_str(), ZV_TYPE_TEXT, L"", ZV_TYPE_TEXT, fill.c_str(),
                   ZV_TYPE_TEXT, item.c_str(), ZV_TYPE_TEXT, L"_Y", ZV_TYPE_END),
      ZV_NORMAL);
  expectOneRunThatSucceeded();
  std::vector<ZvGePoint3d> expected;
  for (int k = 1; k < 4; ++k) expected.push_back(turned(start, {0, 0, 0}, k * kPi / 2));
  expectSamePoints(madeStarts(), expected);
}

// Rows, columns and the distances the dialog passes for them.
struct GridList {
  int rows, columns;
  double rowDistance, columnDistance;
};

TEST_F(ModuleArguments, RectangularListsWithTheAngleInSnapang) {
  const double angle = 0.6;  // ANGBASE 0.1 plus an array angle of 0.5, as the dialog sets it
  ShareZVSysVar::setSNAPANG(angle);
  const GridList cases[] = {{1, 4, 0, -5}, {4, 1, 2.5, 0}, {3, 2, -1.25, 3}};
  for (const GridList& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rows << " x " << c.columns);
    zvcoreClearCommandJournal();
    before = drawing().entityIds();
    SelectionOf set({line});
    const std::wstring rows = std::to_wstring(c.rows), columns = std::to_wstring(c.columns);
    const std::wstring rowText = fixed(L"%0.16f", c.rowDistance);
    const std::wstring columnText = fixed(L"%0.16f", c.columnDistance);
    // With a single row the row distance is left out, with a single column the column one.
    const wchar_t* first = c.rows != 1 ? rowText.c_str() : columnText.c_str();
    const bool both = c.rows != 1 && c.columns != 1;
    ASSERT_EQ(zvedCommandS(ZV_TYPE_TEXT, L"_.-ARRAY", ZV_TYPE_SELSET, set.name(), ZV_TYPE_TEXT, L"",
                           ZV_TYPE_TEXT, L"_R", ZV_TYPE_TEXT, rows.c_str(), ZV_TYPE_TEXT,
                           columns.c_str(), ZV_TYPE_TEXT, first, both ? ZV_TYPE_TEXT : ZV_TYPE_END,
                           columnText.c_str(), ZV_TYPE_END),
              ZV_NORMAL);
    expectOneRunThatSucceeded();
    std::vector<ZvGePoint3d> expected;
    for (int i = 0; i < c.rows; ++i) {
      for (int j = 0; j < c.columns; ++j) {
        if (i == 0 && j == 0) continue;
        const double a = j * c.columnDistance, b = i * c.rowDistance;
        expected.push_back({start.x + a * std::cos(angle) - b * std::sin(angle),
                            start.y + a * std::sin(angle) + b * std::cos(angle), 0});
      }
    }
    expectSamePoints(madeStarts(), expected);
  }
}

}  // namespace
