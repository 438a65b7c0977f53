// -ARRAY polar: full and partial fills of both signs, ANGDIR, the count given or derived
// from the angle between items, rotated and unrotated copies of each kind of object, and
// the base point given or taken from the last selected object.
#include <algorithm>
#include <cmath>
#include <functional>
#include "engine_fixture.h"
#include "zvcore_commands.h"
#include "zvcore_variables.h"

namespace {

using Motion = std::function<ZvGePoint3d(const ZvGePoint3d&)>;

// Every defining point of an entity: a line's ends, a circle's centre, a polyline's
// vertices, a text's position.
std::vector<ZvGePoint3d> definingPoints(const ZvDbEntity& entity) {
  if (entity.isKindOf(ZvDbLine::desc())) {
    const auto& line = static_cast<const ZvDbLine&>(entity);
    return {line.startPoint(), line.endPoint()};
  }
  if (entity.isKindOf(ZvDbCircle::desc())) return {static_cast<const ZvDbCircle&>(entity).center()};
  if (entity.isKindOf(ZvDbPolyline::desc())) {
    return static_cast<const ZvDbPolyline&>(entity).vertices();
  }
  if (entity.isKindOf(ZvDbText::desc())) return {static_cast<const ZvDbText&>(entity).position()};
  ADD_FAILURE() << "unexpected kind of entity";
  return {};
}

struct Shapes {
  std::vector<ZvGePoint3d> points;
  std::vector<double> textRotations;
};

Shapes shapesOf(const std::vector<ZvDbObjectId>& ids) {
  Shapes shapes;
  for (const ZvDbObjectId& id : ids) {
    readEntity<ZvDbEntity>(id, [&](const ZvDbEntity& entity) {
      for (const ZvGePoint3d& p : definingPoints(entity)) shapes.points.push_back(p);
      if (entity.isKindOf(ZvDbText::desc()))
        shapes.textRotations.push_back(static_cast<const ZvDbText&>(entity).rotation());
    });
  }
  return shapes;
}

class PolarArray : public ArrayEngineTest {
 protected:
  const ZvGePoint3d center{1, 2, 0};
  const double textRotation = 0.1;
  std::vector<ZvDbObjectId> originals;
  std::vector<ZvDbObjectId> before;

  void SetUp() override {
    ArrayEngineTest::SetUp();
    // clang-format off
    originals = {
        addEntity(std::make_unique<ZvDbLine>(ZvGePoint3d{3, 0, 0}, ZvGePoint3d{4, 1, 0})),
        addEntity(std::make_unique<ZvDbPolyline>(
            std::vector<ZvGePoint3d>{{2, 2, 0}, {3, 2, 0}, {3, 3, 0}}, false)),
        addEntity(std::make_unique<ZvDbText>(ZvGePoint3d{4, -1, 0}, 0.5, L"A", textRotation)),
        addEntity(std::make_unique<ZvDbCircle>(ZvGePoint3d{5, 1, 0}, 0.5)),
    };
    // clang-format on
    before = drawing().entityIds();
  }

  // -ARRAY on every original with the polar responses after "_P".
  int runPolar(std::vector<const wchar_t*> responses) {
    responses.insert(responses.begin(), L"_P");
    return runArray(originals, responses);
  }

  // The originals' points moved by each motion.
  Shapes expected(const std::vector<Motion>& motions, const std::vector<double>& turns) {
    Shapes all = shapesOf(originals);
    Shapes result;
    for (size_t k = 0; k < motions.size(); ++k) {
      for (const ZvGePoint3d& p : all.points) result.points.push_back(motions[k](p));
      result.textRotations.push_back(textRotation + turns[k]);
    }
    return result;
  }

  // Copies turned about the centre by k steps, k = 1 .. items - 1.
  Shapes rotatedCopies(int items, double step) {
    std::vector<Motion> motions;
    std::vector<double> turns;
    for (int k = 1; k < items; ++k) {
      motions.push_back([=, this](const ZvGePoint3d& p) { return turned(p, center, k * step); });
      turns.push_back(k * step);
    }
    return expected(motions, turns);
  }

  // Copies moved so that the base point travels the circle, not turned.
  Shapes translatedCopies(int items, double step, const ZvGePoint3d& base) {
    std::vector<Motion> motions;
    for (int k = 1; k < items; ++k) {
      const ZvGePoint3d to = turned(base, center, k * step);
      motions.push_back([=](const ZvGePoint3d& p) {
        return ZvGePoint3d{p.x + to.x - base.x, p.y + to.y - base.y, p.z};
      });
    }
    return expected(motions, std::vector<double>(motions.size(), 0.0));
  }

  void expectCopies(const Shapes& wanted) {
    const Shapes made = shapesOf(entitiesAfter(before));
    expectSamePoints(made.points, wanted.points);
    ASSERT_EQ(made.textRotations.size(), wanted.textRotations.size());
    std::vector<double> madeTurns = made.textRotations, wantedTurns = wanted.textRotations;
    // Compared as directions: a text turned by a full turn reads the same.
    for (double& turn : madeTurns) turn = std::remainder(turn, 2 * kPi);
    for (double& turn : wantedTurns) turn = std::remainder(turn, 2 * kPi);
    std::sort(madeTurns.begin(), madeTurns.end());
    std::sort(wantedTurns.begin(), wantedTurns.end());
    for (size_t i = 0; i < madeTurns.size(); ++i) EXPECT_NEAR(madeTurns[i], wantedTurns[i], 1e-9);
  }
};

TEST_F(PolarArray, FullTurnSpreadsTheItemsOverAsManySteps) {
  ASSERT_EQ(runPolar({L"1,2", L"6", L"", L""}), ZV_NORMAL);
  expectCopies(rotatedCopies(6, degrees(60)));
}

TEST_F(PolarArray, FullTurnInRadiansAsTheModuleWritesIt) {
  ASSERT_EQ(
      runPolar({L"1.0000000000000000,2.0000000000000000", L"5", L"6.2831853071795862r", L"_Y"}),
      ZV_NORMAL);
  expectCopies(rotatedCopies(5, degrees(72)));
}

// A fill as typed, ANGDIR, and the counter-clockwise step that results for 4 items.
struct PartialFill {
  const wchar_t* fill;
  int angdir;
  double stepDegrees;
};

TEST_F(PolarArray, PartialFillSpreadsTheItemsOverOneStepLess) {
  // clang-format off
  const PartialFill cases[] = {
      {L"90", 0, 30},   {L"-90", 0, -30}, {L"90", 1, -30},
      {L"-90", 1, 30},  {L"1.5707963267948966r", 0, 30}, {L"300", 0, 100},
  };
  // clang-format on
  for (const PartialFill& c : cases) {
    SCOPED_TRACE(testing::Message() << "fill " << c.fill << ", ANGDIR " << c.angdir);
    ShareZVSysVar::setANGDIR(c.angdir);
    before = drawing().entityIds();
    ASSERT_EQ(runPolar({L"1,2", L"4", c.fill, L"Y"}), ZV_NORMAL);
    expectCopies(rotatedCopies(4, degrees(c.stepDegrees)));
  }
}

TEST_F(PolarArray, AngbaseDoesNotTurnTheFill) {
  ShareZVSysVar::setANGBASE(degrees(45));
  ASSERT_EQ(runPolar({L"1,2", L"3", L"90", L"Y"}), ZV_NORMAL);
  expectCopies(rotatedCopies(3, degrees(45)));
}

// The count derived from the fill and the angle between items.
struct DerivedCount {
  const wchar_t* fill;
  const wchar_t* itemAngle;
  int angdir;
  int items;
  double stepDegrees;  // counter-clockwise
};

TEST_F(PolarArray, CountFollowsFromTheAngleBetweenItems) {
  const DerivedCount cases[] = {
      {L"180", L"45", 0, 5, 45},
      {L"", L"6", 0, 60, 6},  // an exact multiple despite rounding
      {L"30", L"3", 0, 11, 3},
      {L"100", L"30", 0, 4, 30},
      {L"-180", L"45", 0, 5, -45},
      {L"180", L"-45", 0, 5, 45},  // the size spaces, the fill directs
      // As the module writes it with ANGDIR 1: the angle negated, the fill as stored.
      {L"6.2831853071795862r", L"-0.5235987755982988r", 1, 12, -30},
  };
  for (const DerivedCount& c : cases) {
    SCOPED_TRACE(testing::Message() << "fill " << c.fill << " at " << c.itemAngle);
    ShareZVSysVar::setANGDIR(c.angdir);
    before = drawing().entityIds();
    ASSERT_EQ(runPolar({L"1,2", L"", c.fill, c.itemAngle, L"_Y"}), ZV_NORMAL);
    expectCopies(rotatedCopies(c.items, degrees(c.stepDegrees)));
  }
}

TEST_F(PolarArray, UnrotatedCopiesCarryTheLastObjectsReferencePoint) {
  // The circle was selected last: its centre travels the circle.
  ASSERT_EQ(runPolar({L"1,2", L"4", L"-270", L"_N"}), ZV_NORMAL);
  expectCopies(translatedCopies(4, degrees(-90), {5, 1, 0}));
}

TEST_F(PolarArray, UnrotatedCopiesTakeTheLastLineStartWhenItIsLast) {
  std::rotate(originals.begin(), originals.begin() + 1, originals.end());  // line last
  ASSERT_EQ(runPolar({L"1,2", L"3", L"", L"N"}), ZV_NORMAL);
  expectCopies(translatedCopies(3, degrees(120), {3, 0, 0}));
}

TEST_F(PolarArray, GivenBasePointTravelsTheCircle) {
  ASSERT_EQ(runPolar({L"_B", L"0.5,-3", L"1,2", L"6", L"180", L"_N"}), ZV_NORMAL);
  expectCopies(translatedCopies(6, degrees(36), {0.5, -3, 0}));
}

TEST_F(PolarArray, GivenBasePointDoesNotChangeRotatedCopies) {
  ASSERT_EQ(runPolar({L"_B", L"0.5,-3", L"1,2", L"4", L"", L"_Y"}), ZV_NORMAL);
  expectCopies(rotatedCopies(4, degrees(90)));
}

TEST_F(PolarArray, PersonIsAskedAgainAfterARefusedResponse) {
  ListedInput user;
  // Selection ends, polar, centre, a count of 1 refused, then 3, a fill that is no
  // angle refused, then the full turn, and Enter for rotation.
  user.type(L"").type(L"P").pick(1, 2).type(L"1").type(L"3").type(L"lots").type(L"").type(L"");
  SelectionOf set(originals);
  ASSERT_EQ(zvedCommandS(ZV_TYPE_TEXT, L"-ARRAY", ZV_TYPE_SELSET, set.name(), ZV_TYPE_END),
            ZV_NORMAL);
  EXPECT_EQ(user.left(), 0u);
  expectCopies(rotatedCopies(3, degrees(120)));
  EXPECT_TRUE(commandLineShows(L"Requires a number of items from 2 to 32767"));
  EXPECT_TRUE(commandLineShows(L"Requires an angle to fill."));
}

}  // namespace
