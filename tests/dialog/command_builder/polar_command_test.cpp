// The polar argument lists (base point given or not, the count or the angle between items,
// the direction sign), read back from the command journal and from the copies the engine
// made; methods out of range, and a centre far from the origin.
#include "builder_fixture.h"
#include "zvcore_result.h"

namespace buildertest {
namespace {

const ZvGePoint3d kCenter{1.25, -2.5, 0};
const ZvGePoint3d kBasePoint{3.5, 0.5, 0};
const ZvGePoint3d kCircleCenter{5, 1, 0};  // the last selected object's reference point
const wchar_t* const kCenterText = L"1.2500000000000000,-2.5000000000000000";
const wchar_t* const kBasePointText = L"3.5000000000000000,0.5000000000000000";

struct PolarRow {
  const char* name;
  int useDefaultBasePoint;
  int polarMethod;
  int rotateItems;
  int angleDirection;
  int itemCount;
  double fillAngle;
  double itemAngle;
  std::vector<std::wstring> arguments;  // after the selection and the response ending it
  int items;                            // what the engine must make of them
  double step;                          // counter-clockwise radians from one item to the next
};

// Failures name the row, not its bytes.
void PrintTo(const PolarRow& row, std::ostream* out) { *out << row.name; }

// clang-format off
const PolarRow kPolarRows[] = {
    {"DefaultBasePointCountAndFullFill", 1, 0, 1, 0, 4, 2 * kPi, 0.7,
     {L"_P", kCenterText, L"4", L"6.2831853071795862r", L"_Y"}, 4, kPi / 2},
    {"DefaultBasePointCountAndPartialFillUnrotated", 1, 1, 0, 0, 3, kPi / 2, 0.7,
     {L"_P", kCenterText, L"3", L"1.5707963267948966r", L"_N"}, 3, kPi / 4},
    // Clockwise: only the angle between items takes the sign, the fill is passed as stored.
    {"DefaultBasePointFillAndItemAngleClockwise", 1, 2, 1, 1, 9, kPi / 2, kPi / 6,
     {L"_P", kCenterText, L"", L"1.5707963267948966r", L"-0.5235987755982988r", L"_Y"}, 4,
     -kPi / 6},
    {"GivenBasePointCountAndNegativeFill", 0, 0, 0, 0, 5, -kPi, 0.7,
     {L"_P", L"_B", kBasePointText, kCenterText, L"5", L"-3.1415926535897931r", L"_N"}, 5,
     -kPi / 4},
    {"GivenBasePointFillAndItemAngleClockwise", 0, 2, 0, 1, 9, 2 * kPi, kPi / 3,
     {L"_P", L"_B", kBasePointText, kCenterText, L"", L"6.2831853071795862r",
      L"-1.0471975511965976r", L"_N"},
     6, -kPi / 3},
};
// clang-format on

class PolarCommand : public CommandBuilderTest {
 protected:
  void SetUp() override {
    CommandBuilderTest::SetUp();
    addLine({3, 0, 0}, {4, 1, 0});
    addCircle(kCircleCenter, 0.5);
    selectAll();
    // The rows change all but the type and the centre.
    takeFullTurnOfFour(kCenter);
    settings.basePointX = kBasePoint.x;
    settings.basePointY = kBasePoint.y;
    // Rectangular values that must not leak into a polar command.
    settings.rows = 3;
    settings.columns = 3;
    settings.rowOffset = 2.0;
    settings.columnOffset = 2.0;
  }
};

class PolarArgumentList : public PolarCommand, public ::testing::WithParamInterface<PolarRow> {};

// The originals and their copies: turned about the centre, or moved so that the base
// point travels the circle.
std::vector<Shape> polarResult(const std::vector<Shape>& originals, const PolarRow& row) {
  const ZvGePoint3d base = row.useDefaultBasePoint != 0 ? kCircleCenter : kBasePoint;
  std::vector<Shape> result;
  for (int k = 0; k < row.items; ++k) {
    const double angle = k * row.step;
    const ZvGePoint3d baseThere = turned(base, kCenter, angle);
    const Motion motion = [&](const ZvGePoint3d& p) {
      return row.rotateItems != 0 ? turned(p, kCenter, angle)
                                  : shifted(p, baseThere.x - base.x, baseThere.y - base.y);
    };
    for (const Shape& shape : originals) result.push_back(moved(shape, motion));
  }
  return result;
}

TEST_P(PolarArgumentList, IsPassedWholeAndBuildsTheArray) {
  const PolarRow& row = GetParam();
  ShareZVSysVar::setANGDIR(row.angleDirection);
  settings.angleDirection = row.angleDirection;
  settings.useDefaultBasePoint = row.useDefaultBasePoint;
  settings.polarMethod = row.polarMethod;
  settings.rotateItems = row.rotateItems;
  settings.itemCount = row.itemCount;
  settings.fillAngle = row.fillAngle;
  settings.itemAngle = row.itemAngle;
  const std::vector<Shape> originals = drawingShapes();
  const HostState before = hostState();

  EXPECT_EQ(runArrayCommand(), ZV_NORMAL);

  expectOnlyArrayCommand(row.arguments);
  expectSwitchedAroundCommand(before);
  EXPECT_TRUE(probe.snapAngleChanges.empty()) << "a polar array leaves SNAPANG alone";
  expectSameShapes(drawingShapes(), polarResult(originals, row));
}

INSTANTIATE_TEST_SUITE_P(Rows, PolarArgumentList, ::testing::ValuesIn(kPolarRows), RowName());

class PolarMethodOutOfRange : public PolarCommand, public ::testing::WithParamInterface<int> {};

TEST_P(PolarMethodOutOfRange, RunsNothingButStillSwitchesSnapsOffAndBack) {
  settings.polarMethod = GetParam();
  settings.itemAngle = kPi / 2;
  const size_t entities = drawingShapes().size();
  const HostState before = hostState();

  EXPECT_EQ(runArrayCommand(), ZV_NORMAL);

  EXPECT_TRUE(zvcoreCommandJournal().empty());
  EXPECT_EQ(drawingShapes().size(), entities);
  ASSERT_EQ(probe.osmodeChanges.size(), 2u);
  EXPECT_EQ(probe.osmodeChanges[0].value, 0);
  EXPECT_EQ(probe.osmodeChanges[1].value, before.osmode);
  for (const VariableChange& change : probe.osmodeChanges) {
    expectInsideBracket(change.state, before);
  }
  expectRestored(before);
}

INSTANTIATE_TEST_SUITE_P(Methods, PolarMethodOutOfRange, ::testing::Values(3, -1),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return info.param < 0 ? "Minus" + std::to_string(-info.param)
                                                 : std::to_string(info.param);
                         });

// Each coordinate's text is 32 characters: a 64-character buffer would cut the last
// decimals off, which the copies at this scale could not show, so the journal is read.
TEST_F(CommandBuilderTest, CentreFarFromTheOriginIsPassedWhole) {
  const ZvGePoint3d center{1.2e14, 1.2e14, 0};
  addLine(shifted(center, 1000, 0), shifted(center, 1000, 500));
  selectAll();
  takeFullTurnOfFour(center);
  const Shape original = drawingShapes().front();

  EXPECT_EQ(runArrayCommand(), ZV_NORMAL);

  expectOnlyArrayCommand({L"_P",
                          L"120000000000000.0000000000000000,120000000000000.0000000000000000",
                          L"4", L"6.2831853071795862r", L"_Y"});
  // Neighbouring doubles are 1/64 apart here.
  expectSameShapes(drawingShapes(), fullTurnOfFour(original, center), 0.05);
}

}  // namespace
}  // namespace buildertest
