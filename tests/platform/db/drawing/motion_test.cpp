// Moving, turning and copying entities, their reference points and extents, checked
// against positions worked out here with complex numbers.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include "sample_drawing.h"

namespace {

using std::numbers::pi;

// Relative to the size of the coordinate: the pivots lie up to 1e4 from the origin.
constexpr double kTolerance = 1e-12;

// Scales the allowance with the wanted value but keeps it at 1e-12 or more, so a wanted 0 does not
// demand an exact match. For a wanted 1e4 it is 1e-8.
double tolerance(double wanted) { return kTolerance * std::max(1.0, std::fabs(wanted)); }

// p turned by angle about pivot, then shifted: the same motion, computed another way.
ZvGePoint3d expected(const ZvGePoint3d& p, double angle, const ZvGePoint3d& pivot, double dx,
                     double dy) {
  // Multiplying by polar(1, angle) turns the offset from the pivot counterclockwise; the pivot and
  // the shift are then added in one step. With the pivot at the origin and no shift, (1, 0) turned
  // by pi/2 gives (0, 1).
  std::complex<double> turned =
      std::complex<double>(p.x - pivot.x, p.y - pivot.y) * std::polar(1.0, angle) +
      std::complex<double>(pivot.x + dx, pivot.y + dy);
  return {turned.real(), turned.imag(), p.z};
}

// Height is compared exactly, since expected() hands z through untouched and a motion in the plane
// has no reason to round it.
void expectNear(const ZvGePoint3d& actual, const ZvGePoint3d& wanted, const char* what) {
  EXPECT_NEAR(actual.x, wanted.x, tolerance(wanted.x)) << what;
  EXPECT_NEAR(actual.y, wanted.y, tolerance(wanted.y)) << what;
  EXPECT_EQ(actual.z, wanted.z) << what;
}

// The turn comes first and the shift second, in move() as in expected(). The order matters:
// shifting first would turn dx and dy as well.
struct Motion {
  double angle;
  ZvGePoint3d pivot;
  double dx, dy;
};

// clang-format off
const Motion kMotions[] = {
    {0.0, {0, 0, 0}, 3.5, -2},
    {pi / 6, {0, 0, 0}, 0, 0},
    {2.5, {10, -4, 0}, 0, 0},
    {-1.1, {-3, 7, 0}, 12, 0.25},
    {2 * pi * 7 / 9, {1e4, 1e4, 0}, 0, 0},
};
// clang-format on

void move(ZvDbEntity& entity, const Motion& m) {
  // A failed ASSERT leaves this helper, not the calling test, which still goes on to its position
  // checks.
  ASSERT_EQ(entity.rotateBy(m.angle, m.pivot), ZvDb::kOk);
  ASSERT_EQ(entity.moveBy(m.dx, m.dy), ZvDb::kOk);
}

TEST(EntityMotion, PointsOfEveryKindGoWhereTheMotionTakesThem) {
  // The points carry a z of 0.5, so a motion that reset the height to 0 would be noticed.
  const ZvGePoint3d a{1.5, -2, 0.5}, b{-4, 3.25, 0.5}, c{7, 7, 0.5};
  for (const Motion& m : kMotions) {
    SCOPED_TRACE(m.angle);
    // Entities are built anew for each motion because move() changes them in place; reuse would
    // add one motion to the next.
    ZvDbLine line(a, b);
    move(line, m);
    expectNear(line.startPoint(), expected(a, m.angle, m.pivot, m.dx, m.dy), "line start");
    expectNear(line.endPoint(), expected(b, m.angle, m.pivot, m.dx, m.dy), "line end");

    const std::vector<ZvGePoint3d> vertices{a, b, c};
    ZvDbPolyline polyline(vertices, true);
    move(polyline, m);
    for (size_t i = 0; i < vertices.size(); ++i) {
      expectNear(polyline.vertices()[i], expected(vertices[i], m.angle, m.pivot, m.dx, m.dy),
                 "vertex");
    }
    EXPECT_TRUE(polyline.isClosed());

    ZvDbCircle circle(a, 2);
    move(circle, m);
    expectNear(circle.center(), expected(a, m.angle, m.pivot, m.dx, m.dy), "circle");
    EXPECT_EQ(circle.radius(), 2);

    ZvDbPoint point(c);
    move(point, m);
    expectNear(point.position(), expected(c, m.angle, m.pivot, m.dx, m.dy), "point");
  }
}

// Arcs and texts also turn their directions: an arc's end points follow the motion.
TEST(EntityMotion, ArcsAndTextsTurnWithTheMotion) {
  const ZvGePoint3d center{2, 1, 0};
  const double radius = 3, start = 0.3, end = 2.2;
  // Gives the point at an angle on a circle of the test's own radius, so the arc's angles can be
  // checked as places.
  auto on = [&](const ZvGePoint3d& c, double angle) {
    return ZvGePoint3d{c.x + radius * std::cos(angle), c.y + radius * std::sin(angle), c.z};
  };
  for (const Motion& m : kMotions) {
    SCOPED_TRACE(m.angle);
    ZvDbArc arc(center, radius, start, end);
    move(arc, m);
    expectNear(arc.center(), expected(center, m.angle, m.pivot, m.dx, m.dy), "arc centre");
    // End points are compared, not raw angles, because the arc keeps its start angle within one
    // turn. Turning 0.3 by -1.1 gives -0.8, which has to be held as about 5.48, and both stand for
    // the same point.
    expectNear(on(arc.center(), arc.startAngle()),
               expected(on(center, start), m.angle, m.pivot, m.dx, m.dy), "arc start");
    expectNear(on(arc.center(), arc.endAngle()),
               expected(on(center, end), m.angle, m.pivot, m.dx, m.dy), "arc end");
    EXPECT_GE(arc.startAngle(), 0);
    EXPECT_LT(arc.startAngle(), 2 * pi);

    ZvDbText text(center, 0.5, L"abc", 0.25);
    move(text, m);
    expectNear(text.position(), expected(center, m.angle, m.pivot, m.dx, m.dy), "text");
    // Unlike the arc's start angle, a text's rotation is expected as the plain sum: 0.25 turned by
    // -1.1 is -0.85, not brought into 0 to 2 pi.
    EXPECT_NEAR(text.rotation(), 0.25 + m.angle, kTolerance);
  }
}

TEST(EntityMotion, QuarterTurnsAndNoTurnKeepExactCoordinates) {
  ZvDbLine line({10, 0, 0}, {0.1, 0.7, 0});
  // In doubles cos(pi / 2) is about 6e-17, not 0, so the plain formula would leave x near 6e-16
  // here where a clean 0 is wanted.
  ASSERT_EQ(line.rotateBy(pi / 2, {0, 0, 0}), ZvDb::kOk);
  EXPECT_EQ(line.startPoint(), (ZvGePoint3d{0, 10, 0}));
  ASSERT_EQ(line.rotateBy(pi, {0, 0, 0}), ZvDb::kOk);
  EXPECT_EQ(line.startPoint(), (ZvGePoint3d{0, -10, 0}));
  ZvDbPoint point({0.1, 0.7, 0});
  // The pivot is away from the origin on purpose: subtracting 0.3 and adding it back can change
  // the last bit of 0.1, even with a turn of 0.
  ASSERT_EQ(point.rotateBy(0.0, {0.3, 0.9, 0}), ZvDb::kOk);
  EXPECT_EQ(point.position(), (ZvGePoint3d{0.1, 0.7, 0}));
}

TEST(EntityCopy, CopyIsANewEntityWithTheSameLayerAndColour) {
  ZvDbDatabase db;
  zvdbtest::SampleIds ids = zvdbtest::fillSampleDrawing(db);
  ZvDbArc* arc = nullptr;
  ASSERT_EQ(zvdbOpenObject(arc, ids.arc, ZvDb::kForRead), ZvDb::kOk);
  // The copy is taken while the arc is open and is owned by the caller, so it outlives the close
  // that follows.
  std::unique_ptr<ZvDbEntity> copy = arc->copy();
  arc->close();
  ASSERT_TRUE(copy->isKindOf(ZvDbArc::desc()));
  EXPECT_EQ(copy->database(), nullptr);
  EXPECT_TRUE(copy->objectId().isNull());
  EXPECT_EQ(copy->layerId(), ids.walls);
  EXPECT_EQ(copy->colorIndex(), ZVDB_COLOR_BYLAYER);
  // A copy on its own changes freely and leaves the original alone.
  ASSERT_EQ(copy->moveBy(100, 0), ZvDb::kOk);
  ZvDbObjectId copyId;
  // Ownership passes to the drawing here, and from now on the copy is reached through copyId like
  // other objects.
  ASSERT_EQ(db.appendEntity(std::move(copy), &copyId), ZvDb::kOk);
  EXPECT_NE(copyId, ids.arc);
  ASSERT_EQ(zvdbOpenObject(arc, ids.arc, ZvDb::kForRead), ZvDb::kOk);
  EXPECT_EQ(arc->center(), (ZvGePoint3d{-3, 4, 0}));
  arc->close();
  ASSERT_EQ(zvdbOpenObject(arc, copyId, ZvDb::kForRead), ZvDb::kOk);
  EXPECT_EQ(arc->center(), (ZvGePoint3d{97, 4, 0}));
  EXPECT_EQ(arc->layerId(), ids.walls);
  arc->close();
}

// Lines and polylines answer with their first point, circles and arcs with their centre, texts and
// points with their position.
TEST(EntityReferencePoint, EachKindGivesItsOwnPoint) {
  ZvDbLine line({1, 2, 0}, {3, 4, 0});
  ZvDbCircle circle({5, 6, 0}, 1);
  ZvDbArc arc({7, 8, 0}, 1, 0, 1);
  ZvDbPolyline polyline({{9, 10, 0}, {0, 0, 0}}, false);
  ZvDbText text({11, 12, 0}, 1, L"t");
  ZvDbPoint point({13, 14, 0});
  // clang-format off
  const std::pair<const ZvDbEntity*, ZvGePoint3d> cases[] = {
      {&line, {1, 2, 0}},      {&circle, {5, 6, 0}},   {&arc, {7, 8, 0}},
      {&polyline, {9, 10, 0}}, {&text, {11, 12, 0}},   {&point, {13, 14, 0}},
  };
  // clang-format on
  for (const auto& [entity, point] : cases) {
    EXPECT_EQ(entity->referencePoint(), point) << entity->isA()->name();
  }
}

// An arc runs counterclockwise from start to end, so its box needs the end points and also the
// axis points between them. From pi/4 to 3 pi/4 both ends have y of about 0.707, but the arc
// passes pi/2, which lifts the top to 1.
TEST(EntityExtents, ArcsReachTheQuarterPointsTheyPass) {
  struct Case {
    double start, end;
    ZvGePoint3d min, max;
  } cases[] = {
      {0.0, pi / 2, {0, 0, 0}, {1, 1, 0}},
      {pi / 4, 3 * pi / 4, {-std::sqrt(0.5), std::sqrt(0.5), 0}, {std::sqrt(0.5), 1, 0}},
      {3 * pi / 2, pi / 2, {0, -1, 0}, {1, 1, 0}},  // through angle 0
      {pi / 2, 0.0, {-1, -1, 0}, {1, 1, 0}},        // three quarters
  };
  for (const Case& c : cases) {
    ZvDbArc arc({0, 0, 0}, 1, c.start, c.end);
    ZvGePoint3d min, max;
    arc.extents(min, max);
    expectNear(min, c.min, "min");
    expectNear(max, c.max, "max");
  }
}

TEST(EntityExtents, TextTurnsItsBox) {
  ZvDbText text({1, 1, 0}, 2, L"abcde", pi / 2);  // 5 characters of 0.6 x 2: 6 long
  ZvGePoint3d min, max;
  text.extents(min, max);
  // Unturned, the box reaches 6 right and 2 up from (1, 1). A quarter turn about that corner sends
  // the offset (6, 2) to (-2, 6), so x spans -1 to 1 and y spans 1 to 7.
  expectNear(min, {-1, 1, 0}, "min");
  expectNear(max, {1, 7, 0}, "max");
}

}  // namespace
