// Polylines with bulged segments: the arcs they make, their extents, motions, undo and
// DXF, checked against geometry worked out here from the chord and the sagitta.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include "sample_drawing.h"

namespace {

using std::numbers::pi;
using zvdbtest::dump;

// Absolute for values up to 1 and relative above that, through the factors in expectNear.
constexpr double kTolerance = 1e-12;

// The angle is in radians, counter-clockwise from the x axis, and the point takes the height of
// the arc's centre.
ZvGePoint3d pointOn(const ZvGeArcSegment& arc, double angle) {
  return {arc.center.x + arc.radius * std::cos(angle), arc.center.y + arc.radius * std::sin(angle),
          arc.center.z};
}

// Points on an arc come through cos and sin: their error grows with the radius.
void expectNear(const ZvGePoint3d& actual, const ZvGePoint3d& wanted, const char* what,
                double scale = 1.0) {
  // With a radius of 250000 as scale the allowance is 2.5e-7, even where the coordinate itself is
  // 0.
  EXPECT_NEAR(actual.x, wanted.x, kTolerance * std::max({1.0, std::fabs(wanted.x), scale})) << what;
  EXPECT_NEAR(actual.y, wanted.y, kTolerance * std::max({1.0, std::fabs(wanted.y), scale})) << what;
  // The height does not pass through cos and sin, so it must match exactly.
  EXPECT_EQ(actual.z, wanted.z) << what;
}

// The middle of the arc: from the chord's middle by the sagitta |bulge|·chord/2, to the
// right of the way from `from` to `to` for a positive (counter-clockwise) bulge.
ZvGePoint3d arcMiddle(const ZvGePoint3d& from, const ZvGePoint3d& to, double bulge) {
  const double cx = to.x - from.x, cy = to.y - from.y;
  // (cy, -cx) is the chord turned to the right and as long as the chord, so bulge / 2 scales it to
  // the sagitta without a square root. From (0, 0) to (2, 0) with bulge 1 the middle is (1, 0) +
  // (0, -1) = (1, -1); a negative bulge flips the side.
  const double sagittaPerChord = bulge / 2;
  return {(from.x + to.x) / 2 + cy * sagittaPerChord, (from.y + to.y) / 2 - cx * sagittaPerChord,
          from.z};
}

struct BulgeCase {
  ZvGePoint3d from, to;
  double bulge;
};

// clang-format off
const BulgeCase kBulges[] = {
    {{0, 0, 0}, {2, 0, 0}, 1.0},        // half circle below the chord
    {{0, 0, 0}, {2, 0, 0}, -1.0},       // half circle above
    {{1, 1, 3}, {4, 5, 3}, 0.5},        // less than half, at a height
    {{1, 1, 0}, {4, 5, 0}, -2.0},       // more than half, clockwise
    {{-7, 2, 0}, {-7, -3, 0}, 0.0001},  // nearly straight
    {{0, 0, 0}, {1, 0, 0}, 1e6},        // nearly a whole circle
};
// clang-format on

TEST(PolylineArcs, BulgedSegmentsRunFromVertexToVertexThroughTheirSagitta) {
  for (const BulgeCase& c : kBulges) {
    SCOPED_TRACE(testing::Message() << "bulge " << c.bulge);
    // There must be as many bulges as vertices, so the last vertex gets one too, though no segment
    // of an open polyline starts there.
    ZvDbPolyline polyline({c.from, c.to}, {c.bulge, 0.0}, false);
    ASSERT_EQ(polyline.checkGeometry(), ZvDb::kOk);
    ASSERT_EQ(polyline.segmentCount(), 1u);
    ZvGeArcSegment arc;
    ASSERT_TRUE(polyline.segmentArc(0, arc));
    // A bulge is the tangent of a quarter of the sweep, with the direction as its sign: 1 gives
    // pi, -1 gives -pi, and 1e6 comes just short of a full turn.
    EXPECT_NEAR(arc.sweep, 4 * std::atan(c.bulge), kTolerance);
    expectNear(pointOn(arc, arc.start), c.from, "start", arc.radius);
    expectNear(pointOn(arc, arc.start + arc.sweep), c.to, "end", arc.radius);
    // A nearly whole circle's middle lies far from the chord: compare with its radius.
    const ZvGePoint3d middle = pointOn(arc, arc.start + arc.sweep / 2);
    const ZvGePoint3d wanted = arcMiddle(c.from, c.to, c.bulge);
    // For bulge 1e6 over a chord of 1 the middle lies 500000 from the chord and the radius is
    // about 250000, so 2.5e-4 is allowed here.
    EXPECT_NEAR(middle.x, wanted.x, 1e-9 * std::max(1.0, arc.radius));
    EXPECT_NEAR(middle.y, wanted.y, 1e-9 * std::max(1.0, arc.radius));
  }
}

TEST(PolylineArcs, StraightSegmentsHaveNoArc) {
  // The second and third vertices coincide, so segment 1 has a bulge of 0.7 but no chord to build
  // a circle on. Being closed, the four vertices make four segments.
  ZvDbPolyline polyline({{0, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 4, 0}}, {0.0, 0.7, 0.0, 0.0}, true);
  ASSERT_EQ(polyline.segmentCount(), 4u);
  ZvGeArcSegment arc;
  EXPECT_FALSE(polyline.segmentArc(0, arc)) << "bulge 0";
  EXPECT_FALSE(polyline.segmentArc(1, arc)) << "both ends at one point";
  EXPECT_EQ(polyline.segmentEnd(3), (ZvGePoint3d{0, 0, 0}))
      << "the closing segment ends at the first vertex";
  ZvDbPolyline open({{0, 0, 0}, {3, 0, 0}}, false);
  // Without given bulges the polyline holds one 0 for each vertex, so both lists keep the same
  // length.
  EXPECT_EQ(open.bulges(), (std::vector<double>{0.0, 0.0}));
  EXPECT_EQ(open.segmentCount(), 1u);
}

struct ExtentsCase {
  const char* label;
  ZvDbPolyline polyline;
  ZvGePoint3d min, max;
};

// A box around the vertices alone would be too small. In the quarter case both vertices have x =
// 1, but the arc has radius sqrt(2) about the origin and crosses the x axis at sqrt(2), which must
// become the maximum.
TEST(PolylineArcs, ExtentsFollowTheArcs) {
  // clang-format off
  const ExtentsCase cases[] = {
      {"half circle below", ZvDbPolyline({{0, 0, 0}, {2, 0, 0}}, {1.0, 0.0}, false), {0, -1, 0}, {2, 0, 0}},
      {"the last bulge of an open polyline draws nothing",
       ZvDbPolyline({{0, 0, 0}, {2, 0, 0}}, {0.0, 1.0}, false), {0, 0, 0}, {2, 0, 0}},
      {"closed by a second half circle: a whole circle",
       ZvDbPolyline({{0, 0, 0}, {2, 0, 0}}, {1.0, 1.0}, true), {0, -1, 0}, {2, 1, 0}},
      {"a clockwise half circle above, then straight on",
       ZvDbPolyline({{0, 0, 0}, {2, 0, 0}, {5, 0, 0}}, {-1.0, 0.0, 0.0}, false), {0, 0, 0}, {5, 1, 0}},
      {"a quarter about the origin through its right-most point",
       ZvDbPolyline({{1, -1, 0}, {1, 1, 0}}, {std::sqrt(2.0) - 1, 0.0}, false), {1, -1, 0}, {std::sqrt(2.0), 1, 0}},
  };
  // clang-format on
  for (const ExtentsCase& c : cases) {
    SCOPED_TRACE(c.label);
    ZvGePoint3d min, max;
    c.polyline.extents(min, max);
    expectNear(min, c.min, "min");
    expectNear(max, c.max, "max");
  }
}

TEST(PolylineArcs, MotionsKeepTheBulgesAndCarryTheArcs) {
  const std::vector<ZvGePoint3d> vertices{{1, 1, 0}, {4, 5, 0}, {6, 2, 0}};
  const std::vector<double> bulges{0.5, -2.0, 0.25};
  const double angle = 2.5;
  const ZvGePoint3d pivot{10, -4, 0};
  ZvDbPolyline polyline(vertices, bulges, true);
  ASSERT_EQ(polyline.rotateBy(angle, pivot), ZvDb::kOk);
  ASSERT_EQ(polyline.moveBy(3, -1), ZvDb::kOk);
  // A bulge is the ratio of sagitta to half chord, which turning and shifting do not change, so
  // the bulges must stay exactly equal and not merely near.
  EXPECT_EQ(polyline.bulges(), bulges);
  for (size_t segment = 0; segment < 3; ++segment) {
    SCOPED_TRACE(segment);
    const ZvGePoint3d middle =
        arcMiddle(vertices[segment], vertices[(segment + 1) % 3], bulges[segment]);
    // Multiplying by polar(1, angle) turns the offset from the pivot; then the pivot and the shift
    // (3, -1) are added. This follows the order of the calls above: shifting first would turn the
    // shift as well.
    const std::complex<double> moved =
        std::complex<double>(middle.x - pivot.x, middle.y - pivot.y) * std::polar(1.0, angle) +
        std::complex<double>(pivot.x + 3, pivot.y - 1);
    ZvGeArcSegment arc;
    ASSERT_TRUE(polyline.segmentArc(segment, arc));
    expectNear(pointOn(arc, arc.start + arc.sweep / 2), {moved.real(), moved.imag(), 0}, "middle");
  }
}

// The constructor takes any input, and checkGeometry(), appendEntity(), setVertices() and
// setClosed() report what is unusable. A chord of 1e300 with bulge 1e10 needs a radius of about
// 2.5e309, beyond the largest double of about 1.8e308.
TEST(PolylineArcs, UnusableBulgesAreRefused) {
  const std::vector<ZvGePoint3d> flat{{0, 0, 0}, {2, 0, 0}};
  // clang-format off
  const std::pair<const char*, ZvDbPolyline> cases[] = {
      {"fewer bulges than vertices", ZvDbPolyline(flat, {0.5}, false)},
      {"more bulges than vertices", ZvDbPolyline(flat, {0.5, 0, 0}, false)},
      {"a bulge that is no number", ZvDbPolyline(flat, {NAN, 0}, false)},
      {"an infinite bulge", ZvDbPolyline(flat, {INFINITY, 0}, false)},
      {"a circle too large for any number", ZvDbPolyline({{0, 0, 0}, {1e300, 0, 0}}, {1e10, 0}, false)},
      {"an arc out of the plane", ZvDbPolyline({{0, 0, 0}, {2, 0, 1}}, {0.5, 0}, false)},
      {"a closing arc out of range", ZvDbPolyline({{0, 0, 0}, {1e300, 0, 0}}, {0, 1e10}, true)},
  };
  // clang-format on
  for (const auto& [label, polyline] : cases) {
    SCOPED_TRACE(label);
    EXPECT_EQ(polyline.checkGeometry(), ZvDb::kInvalidInput);
    ZvDbDatabase db;
    // The database refuses the same geometry with the same status. It takes ownership of what it
    // is given, so it gets a copy of the case.
    EXPECT_EQ(db.appendEntity(std::make_unique<ZvDbPolyline>(polyline)), ZvDb::kInvalidInput);
  }
  ZvDbPolyline polyline(flat, {0.5, 0.0}, false);
  EXPECT_EQ(polyline.setVertices({{0, 0, 0}, {2, 0, 1}}, {0.5, 0.0}), ZvDb::kInvalidInput);
  EXPECT_EQ(polyline.setVertices(flat, {0.5}), ZvDb::kInvalidInput);
  // While the polyline is open no segment starts at the last vertex, so its bulge of 1e10 makes no
  // arc. Closing puts it to use on the way back to the first vertex.
  ZvDbPolyline hugeLater({{0, 0, 0}, {1e300, 0, 0}}, {0, 1e10}, false);
  EXPECT_EQ(hugeLater.setClosed(true), ZvDb::kInvalidInput)
      << "closing would add an arc out of range";
  EXPECT_EQ(polyline.bulges(), (std::vector<double>{0.5, 0.0}))
      << "a refused change keeps the polyline";
  EXPECT_EQ(polyline.setVertices({{0, 0, 1}, {2, 0, 2}}), ZvDb::kOk)
      << "straight segments may leave the plane";
  // setVertices without bulges sets them all to 0 instead of keeping the old 0.5, which would have
  // made an arc out of the plane.
  EXPECT_EQ(polyline.bulges(), (std::vector<double>{0.0, 0.0}));
}

TEST(PolylineArcs, UndoAndRedoBringBackTheBulges) {
  ZvDbDatabase db;
  ZvDbObjectId id;
  ASSERT_EQ(db.appendEntity(std::make_unique<ZvDbPolyline>(
                                std::vector<ZvGePoint3d>{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}},
                                std::vector<double>{0.5, -1.0, 0.0}, false),
                            &id),
            ZvDb::kOk);
  const std::string before = dump(db);
  const ZvDbUndoMark mark = db.beginUndoMark();
  ZvDbPolyline* polyline = zvdbtest::openForWrite<ZvDbPolyline>(id);
  ASSERT_NE(polyline, nullptr);
  // The vertices stay the same, so the bulges alone make the difference between the two dumps.
  ASSERT_EQ(polyline->setVertices({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}, {0.0, 0.25, 3.0}), ZvDb::kOk);
  // The change is recorded on closing, and rollbackTo gives kObjectsOpen while an object is open,
  // so this must come before the rollback.
  polyline->close();
  const std::string changed = dump(db);
  ASSERT_EQ(db.rollbackTo(mark), ZvDb::kOk);
  EXPECT_EQ(dump(db), before);
  ASSERT_EQ(zvdbOpenObject(polyline, id, ZvDb::kForRead), ZvDb::kOk);
  // Read from the object as well, so that the check does not rest on the DXF text alone.
  EXPECT_EQ(polyline->bulges(), (std::vector<double>{0.5, -1.0, 0.0}));
  polyline->close();
  ASSERT_EQ(db.redoRollback(), ZvDb::kOk);
  EXPECT_EQ(dump(db), changed);
}

// Bulges go out as group 42 of the vertices they start at, only where they are not 0, and
// come back as the same doubles.
TEST(PolylineDxf, BulgesAreWrittenAsGroup42AndReadBack) {
  ZvDbDatabase db;
  // 0.1 and -1/3 have no exact binary value and come back equal only if enough digits are written;
  // 2.5e-7 must not be taken for 0 and left out.
  const std::vector<double> bulges{0.1, 0.0, -1.0 / 3, 2.5e-7};
  ASSERT_EQ(db.appendEntity(std::make_unique<ZvDbPolyline>(
                std::vector<ZvGePoint3d>{{0, 0, 1.5}, {4, 0, 1.5}, {4, 3, 1.5}, {0, 3, 1.5}},
                bulges, true)),
            ZvDb::kOk);
  const std::string text = dump(db);
  size_t count = 0;
  // Counting starts at the entities, so a group 42 further up in the text does not count.
  const size_t entitiesAt = text.find("ENTITIES");
  for (size_t at = text.find("\n 42\n", entitiesAt); at != std::string::npos;
       at = text.find("\n 42\n", at + 1)) {
    ++count;
  }
  // Three of the four bulges are not 0.
  EXPECT_EQ(count, 3u) << text;
  std::unique_ptr<ZvDbDatabase> read;
  ZvDbDxfReport report;
  ASSERT_EQ(zvdbReadDxfText(text, read, report), ZvDb::kOk);
  EXPECT_TRUE(report.skipped.empty());
  ZvDbPolyline* polyline = nullptr;
  ASSERT_EQ(zvdbOpenObject(polyline, read->entityIds().at(0), ZvDb::kForRead), ZvDb::kOk);
  EXPECT_EQ(polyline->bulges(), bulges);
  EXPECT_TRUE(polyline->isClosed());
  EXPECT_EQ(polyline->vertices().at(2), (ZvGePoint3d{4, 3, 1.5}));
  polyline->close();
  // Writing the drawing that was read must give the same text again, which covers what the checks
  // above do not look at.
  EXPECT_EQ(dump(*read), text);
}

}  // namespace
