// The rectangular argument lists (one row, one column, both, any type but polar), the snap
// angle that carries the array angle during the command, and the one-by-one warning.
#include <cmath>

#include "builder_fixture.h"
#include "resource_ids.h"
#include "zvcore_result.h"
#include "zvtest/driver.h"

namespace buildertest {
namespace {

constexpr double kSnapAngleBefore = 0.25;

struct RectangularRow {
  const char* name;
  unsigned int arrayType;
  short rows;
  short columns;
  double rowOffset;
  double columnOffset;
  int angleDirection;
  double angleBase;
  double arrayAngle;
  std::vector<std::wstring> arguments;  // after the selection and the response ending it
  double snapAngle;                     // SNAPANG while the command runs
};

// Failures name the row, not its bytes.
void PrintTo(const RectangularRow& row, std::ostream* out) { *out << row.name; }

// clang-format off
const RectangularRow kRectangularRows[] = {
    {"OneRowPassesOnlyTheColumnDistance", zvarray::kRectangularArray, 1, 4, 7.0, -5.0, 0, 0.1, 0.5,
     {L"_R", L"1", L"4", L"-5.0000000000000000"}, 0.6},
    {"OneColumnPassesOnlyTheRowDistanceClockwise", zvarray::kRectangularArray, 4, 1, 2.5, 9.0, 1, 0.1, 0.5,
     {L"_R", L"4", L"1", L"2.5000000000000000"}, -0.4},
    {"AnyTypeButPolarPassesBothDistances", 2, 3, 2, -1.5, 3.25, 0, 0.0, 0.3,
     {L"_R", L"3", L"2", L"-1.5000000000000000", L"3.2500000000000000"}, 0.3},
};
// clang-format on

class RectangularCommand : public CommandBuilderTest {
 protected:
  void SetUp() override {
    CommandBuilderTest::SetUp();
    ShareZVSysVar::setSNAPANG(kSnapAngleBefore);
    addLine({3, 0, 0}, {4, 1, 0});
    addCircle({5, 1, 0}, 0.5);
    selectAll();
    // Polar values that must not turn the command into a polar one.
    settings.centerX = 1.0;
    settings.centerY = 1.0;
    settings.itemCount = 4;
    settings.fillAngle = 2 * kPi;
    settings.itemAngle = kPi / 2;
    settings.polarMethod = 0;
    settings.useDefaultBasePoint = 1;
    settings.rotateItems = 1;
  }

  void take(const RectangularRow& row) {
    settings.arrayType = row.arrayType;
    settings.rows = row.rows;
    settings.columns = row.columns;
    settings.rowOffset = row.rowOffset;
    settings.columnOffset = row.columnOffset;
    settings.angleDirection = row.angleDirection;
    settings.angleBase = row.angleBase;
    settings.arrayAngle = row.arrayAngle;
  }
};

class RectangularArgumentList : public RectangularCommand,
                                public ::testing::WithParamInterface<RectangularRow> {};

// Copy (i, j) moves j column distances along the snap angle and i row distances across it.
std::vector<Shape> rectangularResult(const std::vector<Shape>& originals,
                                     const RectangularRow& row) {
  const double c = std::cos(row.snapAngle), s = std::sin(row.snapAngle);
  std::vector<Shape> result;
  for (int i = 0; i < row.rows; ++i) {
    for (int j = 0; j < row.columns; ++j) {
      const double dx = j * row.columnOffset * c - i * row.rowOffset * s;
      const double dy = j * row.columnOffset * s + i * row.rowOffset * c;
      for (const Shape& shape : originals) {
        result.push_back(moved(shape, [&](const ZvGePoint3d& p) { return shifted(p, dx, dy); }));
      }
    }
  }
  return result;
}

TEST_P(RectangularArgumentList, IsPassedWholeAndBuildsTheArrayAlongTheSnapAngle) {
  const RectangularRow& row = GetParam();
  take(row);
  const std::vector<Shape> originals = drawingShapes();
  const HostState before = hostState();

  EXPECT_EQ(runArrayCommand(), ZV_NORMAL);

  expectOnlyArrayCommand(row.arguments);
  expectSwitchedAroundCommand(before);
  for (const HostState& during : probe.duringCommand) {
    EXPECT_DOUBLE_EQ(during.snapAngle, row.snapAngle);
  }
  ASSERT_EQ(probe.snapAngleChanges.size(), 2u);
  EXPECT_EQ(probe.snapAngleChanges[0].commandsRun, 0u);
  EXPECT_EQ(probe.snapAngleChanges[1].commandsRun, 1u);
  EXPECT_EQ(ShareZVSysVar::getSNAPANG(), kSnapAngleBefore);
  expectSameShapes(drawingShapes(), rectangularResult(originals, row));
}

INSTANTIATE_TEST_SUITE_P(Rows, RectangularArgumentList, ::testing::ValuesIn(kRectangularRows),
                         RowName());

TEST_F(RectangularCommand, OneByOneWarnsOverTheFrameAndRunsNothing) {
  take({"", 0, 1, 1, 2.0, 3.0, 0, 0.1, 0.5, {}, 0.6});
  const size_t entities = drawingShapes().size();
  const HostState before = hostState();
  std::wstring warning;

  EXPECT_EQ(runArrayCommand([&] {
              zvtest::MessageBoxWindow box = zvtest::waitForMessageBox(owner);
              warning = box.text();
              EXPECT_EQ(box.icon(), zvtest::MessageBoxIcon::Warning);
              box.clickButton(IDOK);
            }),
            ZV_NORMAL);

  EXPECT_EQ(warning, resourceText(IDS_ONE_BY_ONE));
  EXPECT_FALSE(warning.empty());
  EXPECT_TRUE(zvcoreCommandJournal().empty());
  EXPECT_EQ(drawingShapes().size(), entities);
  // The snap angle was switched as for any rectangular array, and switched back.
  ASSERT_EQ(probe.snapAngleChanges.size(), 2u);
  EXPECT_DOUBLE_EQ(probe.snapAngleChanges[0].value, 0.6);
  EXPECT_EQ(probe.snapAngleChanges[1].value, kSnapAngleBefore);
  EXPECT_EQ(ShareZVSysVar::getSNAPANG(), kSnapAngleBefore);
  expectRestored(before);
}

}  // namespace
}  // namespace buildertest
