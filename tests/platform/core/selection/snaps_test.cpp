// Running object snaps: endpoints, centres and intersections within the aperture,
// the nearest candidate winning, and points left alone when nothing is near.
#include "selection_fixture.h"
#include "zvcore_variables.h"

namespace {

const double kPi = 3.14159265358979323846;

class Snaps : public SelectionTest {
 protected:
  // The base class must run first, since it replaces the drawing that these entities go into. The
  // groups lie far apart, so a test point has candidates from one group. The first two lines cross
  // at 2,0, where neither has an endpoint, which keeps endpoint and intersection snaps apart.
  void SetUp() override {
    SelectionTest::SetUp();
    addLine(0, 0, 4, 0);
    addLine(2, -2, 2, 2);
    add(std::make_unique<ZvDbCircle>(ZvGePoint3d{10, 0, 0}, 1.0));
    addLine(8, 0.5, 12, 0.5);
    add(std::make_unique<ZvDbArc>(ZvGePoint3d{20, 0, 0}, 2.0, 0.0, kPi / 2));
    add(std::make_unique<ZvDbPolyline>(std::vector<ZvGePoint3d>{{30, 0, 0}, {31, 1, 0}, {32, 0, 0}},
                                       false));
    // An upper half circle about 61,0 from a polyline's first vertex, crossed by a line.
    add(std::make_unique<ZvDbPolyline>(std::vector<ZvGePoint3d>{{60, 0, 0}, {62, 0, 0}},
                                       std::vector<double>{-1.0, 0.0}, false));
    addLine(59, 0.5, 63, 0.5);
    // Its ends are 0.3 apart so that one point can have both in reach: from 40.1 they are 0.1 and
    // 0.2 away, and from 40.2 the nearer one changes.
    addLine(40, 0, 40.3, 0);
    addLine(50, 0, 51, 0, addLayer(L"FROZEN", false, true));
  }
};

// One row of the snap table. The osmode bits used are 1 for endpoints, 4 for centres and 32 for
// intersections, so 37 turns on all three. Where snaps is false, the expected point repeats the
// input.
struct SnapCase {
  const char* label;
  int osmode;
  double x, y;
  bool snaps;
  double expectedX, expectedY;
};

// The half chord is the square root of 1 - 0.5 * 0.5, so the line crosses the circle about 10,0 at
// x = 10.866 and x = 9.134.
const double kHalfChord = 0.8660254037844386;  // where y = 0.5 meets the unit circle

const SnapCase kCases[] = {
    {"endpoint of a line", 1, 0.05, 0.05, true, 0, 0},
    {"endpoint of an arc", 1, 21.95, 0.05, true, 22, 0},
    {"other endpoint of the arc", 1, 20.1, 1.9, true, 20, 2},
    {"polyline vertex", 1, 31.05, 1.0, true, 31, 1},
    {"a crossing is no endpoint", 1, 2.05, 0.05, false, 2.05, 0.05},
    {"line/line intersection", 32, 2.05, 0.05, true, 2, 0},
    {"line/circle intersection", 32, 10.9, 0.45, true, 10 + kHalfChord, 0.5},
    {"circle centre", 4, 10.1, 0.1, true, 10, 0},
    {"arc centre", 4, 20.1, -0.1, true, 20, 0},
    {"centre of a polyline's arc", 4, 61.1, 0.1, true, 61, 0},
    {"polyline arc/line intersection", 32, 61.9, 0.45, true, 61 + kHalfChord, 0.5},
    {"every mode, nearest wins", 37, 40.1, 0, true, 40, 0},
    {"every mode, nearest wins the other way", 37, 40.2, 0, true, 40.3, 0},
    {"outside the aperture", 37, 0.5, 0.5, false, 0.5, 0.5},
    {"OSMODE 0", 0, 0.05, 0.05, false, 0.05, 0.05},
    {"other snap bits only", 2 | 8, 0.05, 0.05, false, 0.05, 0.05},
    {"frozen layer is not seen", 37, 50.05, 0, false, 50.05, 0},
};

TEST_F(Snaps, Table) {
  for (const SnapCase& row : kCases) {
    SCOPED_TRACE(row.label);
    ShareZVSysVar::setOSMODE(row.osmode);
    const double in[3] = {row.x, row.y, 0};
    // The -1 values show that the output is written in each case, even when nothing is found and
    // the input point is passed through.
    double out[3] = {-1, -1, -1};
    EXPECT_EQ(zvcoreSnapPoint(in, out), row.snaps);
    EXPECT_NEAR(out[0], row.expectedX, 1e-12);
    EXPECT_NEAR(out[1], row.expectedY, 1e-12);
    EXPECT_EQ(out[2], 0);
  }
}

TEST_F(Snaps, ApertureFollowsTheView) {
  const double in[3] = {0.5, 0.5, 0};
  double out[3];
  zvcoreSetSnapAperture(1.0);
  // The endpoint 0,0 is about 0.707 away from 0.5,0.5, inside an aperture of 1. The table has the
  // same point finding nothing with the default aperture.
  EXPECT_TRUE(zvcoreSnapPoint(in, out));
  EXPECT_EQ(out[0], 0);
  zvcoreSetSnapAperture(0.0);
  EXPECT_EQ(zvcoreSnapAperture(), 1.0) << "refused";
  zvcoreResetSelection();
  EXPECT_FALSE(zvcoreSnapPoint(in, out)) << "back to the default aperture";
}

TEST_F(Snaps, NoDrawingNoSnap) {
  // The working drawing is taken out and kept here, then moved back at the end, so the snap in
  // between has no entities to look at.
  auto previous = zvdbHostApplicationServices()->replaceWorkingDatabase(nullptr);
  const double in[3] = {0.05, 0.05, 0};
  double out[3];
  EXPECT_FALSE(zvcoreSnapPoint(in, out));
  EXPECT_EQ(out[0], 0.05);
  zvdbHostApplicationServices()->replaceWorkingDatabase(std::move(previous));
}

TEST_F(Snaps, PointInputSnapsScriptsAndPicksButNotTheKeyboard) {
  ShareZVSysVar::setOSMODE(37);
  double point[3];
  {
    // The block ends the script source before the keyboard source below registers itself.
    ScriptInput script;
    script.type(L"0.05,0.05").pick(10.1, 0.1);
    ASSERT_EQ(zvedGetPoint(nullptr, L"P: ", point), ZV_NORMAL);
    EXPECT_EQ(point[0], 0);
    EXPECT_EQ(point[1], 0);
    ASSERT_EQ(zvedGetPoint(nullptr, L"P: ", point), ZV_NORMAL);
    EXPECT_EQ(point[0], 10) << "a pick snaps to the centre";
  }
  // This is the same text as the script typed, but a plain ListedInput leaves the event's origin
  // at its default, and that is what turns the snap off.
  ListedInput keyboard;
  keyboard.type(L"0.05,0.05");
  ASSERT_EQ(zvedGetPoint(nullptr, L"P: ", point), ZV_NORMAL);
  EXPECT_EQ(point[0], 0.05) << "typed coordinates are taken as they are";
}

}  // namespace
