// -ARRAY rectangular: rows along SNAPANG, columns a quarter turn further, distances of any
// sign, one row or one column, and the unit cell typed or picked.
#include <cmath>
#include "engine_fixture.h"
#include "zvcore_commands.h"
#include "zvcore_journal.h"
#include "zvcore_variables.h"

namespace {

// Where copy (row, column) of point p goes: the test's own arithmetic.
ZvGePoint3d gridPoint(const ZvGePoint3d& p, int row, int column, double rowDistance,
                      double columnDistance, double angle) {
  // A step along the row is column * columnDistance and a step between rows is row * rowDistance,
  // both then turned by angle. At 90 degrees, copy (1, 1) with a row distance of -3 and a column
  // distance of 2 lands at p.x + 3, p.y + 2.
  const double along = column * columnDistance, across = row * rowDistance;
  return {p.x + along * std::cos(angle) - across * std::sin(angle),
          p.y + along * std::sin(angle) + across * std::cos(angle), p.z};
}

// Lists where the copies should be, row by row, at rows * columns - 1 points: a grid of 3 by 4
// gives 11.
std::vector<ZvGePoint3d> gridPoints(const ZvGePoint3d& p, int rows, int columns, double rowDistance,
                                    double columnDistance, double angle) {
  std::vector<ZvGePoint3d> points;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // Cell (0, 0) is the original itself, which the command leaves in place and entitiesAfter
      // does not report.
      if (row != 0 || column != 0)
        points.push_back(gridPoint(p, row, column, rowDistance, columnDistance, angle));
    }
  }
  return points;
}

// Entries of one index belong to the same line. Starts and ends stay apart so that each is checked
// against its own grid, and a copy with its ends swapped would fail.
struct LineEnds {
  std::vector<ZvGePoint3d> starts, ends;
};

LineEnds lineEnds(const std::vector<ZvDbObjectId>& ids) {
  LineEnds result;
  for (const ZvDbObjectId& id : ids) {
    readEntity<ZvDbLine>(id, [&](const ZvDbLine& line) {
      result.starts.push_back(line.startPoint());
      result.ends.push_back(line.endPoint());
    });
  }
  return result;
}

class RectangularArray : public ArrayEngineTest {
 protected:
  const ZvGePoint3d start{1, 1, 0}, end{3, 2, 0};
  ZvDbObjectId line;
  // The line gets a layer and a colour of its own, so a test can tell whether a copy took them
  // from the original.
  void SetUp() override {
    ArrayEngineTest::SetUp();
    line = addEntity(std::make_unique<ZvDbLine>(start, end), addLayer(L"PARTS", false), 5);
  }
};

TEST_F(RectangularArray, TurnedSnapAngleAndNegativeDistances) {
  const double angle = degrees(30);
  // The same angle goes into gridPoints below, so the expected grid turns with the variable.
  ShareZVSysVar::setSNAPANG(angle);
  // Taken before the command runs: entitiesAfter needs this list to tell the copies from what was
  // already there.
  const std::vector<ZvDbObjectId> before = drawing().entityIds();
  // The responses are the type, rows, columns, distance between rows, distance between columns.
  // Copy (1, 0) of the start (1, 1) goes to about (2.25, -1.165), as -2.5 across a row turned by
  // 30 degrees is 1.25 right and 2.165 down.
  ASSERT_EQ(runArray({line}, {L"_R", L"3", L"4", L"-2.5000000000000000", L"-1.5000000000000000"}),
            ZV_NORMAL);
  const std::vector<ZvDbObjectId> made = entitiesAfter(before);
  const LineEnds ends = lineEnds(made);
  expectSamePoints(ends.starts, gridPoints(start, 3, 4, -2.5, -1.5, angle));
  expectSamePoints(ends.ends, gridPoints(end, 3, 4, -2.5, -1.5, angle));
  // Copies keep the layer and colour that SetUp gave the original.
  for (const ZvDbObjectId& id : made) {
    readEntity<ZvDbLine>(id, [&](const ZvDbLine& copy) {
      EXPECT_EQ(copy.layerId(), drawing().layerId(L"PARTS"));
      EXPECT_EQ(copy.colorIndex(), 5);
    });
  }
}

// rows, columns, the distances the prompts then take, and the grid that results.
struct SingleLine {
  const wchar_t* rows;
  const wchar_t* columns;
  const wchar_t* distance;
  int rowCount, columnCount;
  // The direction with a single row or column has distance 0 here; its index stays 0, so the value
  // has no effect on the expected points.
  double rowDistance, columnDistance;
};

TEST_F(RectangularArray, OneRowOrOneColumnAsksOnlyItsDistance) {
  const SingleLine cases[] = {
      {L"1", L"4", L"-5.0000000000000000", 1, 4, 0, -5},
      {L"4", L"1", L"2.0000000000000000", 4, 1, 2, 0},
  };
  for (const SingleLine& c : cases) {
    SCOPED_TRACE(testing::Message() << "rows " << c.rowCount << ", columns " << c.columnCount);
    // Cleared in each pass, so that the size checked at the end counts this run alone. A response
    // that the command did not ask for would show up there as an entry of its own.
    zvcoreClearCommandJournal();
    // Taken anew in each pass, because the copies of the pass before are still in the drawing.
    const std::vector<ZvDbObjectId> before = drawing().entityIds();
    ASSERT_EQ(runArray({line}, {L"_R", c.rows, c.columns, c.distance}), ZV_NORMAL);
    expectSamePoints(
        lineEnds(entitiesAfter(before)).starts,
        gridPoints(start, c.rowCount, c.columnCount, c.rowDistance, c.columnDistance, 0));
    EXPECT_EQ(zvcoreCommandJournal().size(), 1u) << "every response went to -ARRAY";
  }
}

TEST_F(RectangularArray, UnitCellTypedAsTwoCorners) {
  const double angle = degrees(90);
  ShareZVSysVar::setSNAPANG(angle);
  const std::vector<ZvDbObjectId> before = drawing().entityIds();
  // A corner 3 right and 2 up of the first: along the turned rows that is 2 between columns
  // and -3 between rows.
  ASSERT_EQ(runArray({line}, {L"R", L"2", L"3", L"10,10", L"13,12"}), ZV_NORMAL);
  // At 90 degrees a row runs up and the rows follow one another to the left. The corner's 2 up is
  // therefore the column distance, and its 3 right is a row distance of -3: the copy in the second
  // row starts at (4, 1).
  expectSamePoints(lineEnds(entitiesAfter(before)).starts, gridPoints(start, 2, 3, -3, 2, angle));
}

TEST_F(RectangularArray, UnitCellPickedByAPerson) {
  ListedInput user;
  // Enter ends the selection and a second Enter accepts the rectangular type; then come 2 rows, 2
  // columns and the two corners. With no snap angle, the corner offset (-4, 1.5) gives -4 between
  // columns and 1.5 between rows.
  user.type(L"").type(L"").type(L"2").type(L"2").pick(0, 0).pick(-4, 1.5);
  const std::vector<ZvDbObjectId> before = drawing().entityIds();
  SelectionOf set({line});
  ASSERT_EQ(zvedCommandS(ZV_TYPE_TEXT, L"-ARRAY", ZV_TYPE_SELSET, set.name(), ZV_TYPE_END),
            ZV_NORMAL);
  // Nothing left over means that the command asked for every listed response.
  EXPECT_EQ(user.left(), 0u);
  expectSamePoints(lineEnds(entitiesAfter(before)).starts, gridPoints(start, 2, 2, 1.5, -4, 0));
}

TEST_F(RectangularArray, EnterKeepsOneRowAndTheTypeIsRectangular) {
  const std::vector<ZvDbObjectId> before = drawing().entityIds();
  // The first empty response takes the type, the second the single row. With one row no row
  // distance is asked, so 0.5 is the column distance.
  ASSERT_EQ(runArray({line}, {L"", L"", L"3", L"0.5"}), ZV_NORMAL);
  expectSamePoints(lineEnds(entitiesAfter(before)).starts, gridPoints(start, 1, 3, 0, 0.5, 0));
}

TEST_F(RectangularArray, SeveralObjectsAreCopiedTogether) {
  // Added before the list of ids is taken, or the circle itself would count as a copy.
  const ZvDbObjectId circle = addEntity(std::make_unique<ZvDbCircle>(ZvGePoint3d{-2, 0, 0}, 0.5));
  const std::vector<ZvDbObjectId> before = drawing().entityIds();
  ASSERT_EQ(runArray({line, circle}, {L"_R", L"2", L"2", L"7", L"-3"}), ZV_NORMAL);
  std::vector<ZvGePoint3d> centers;
  std::vector<ZvDbObjectId> lines;
  // The copies are sorted by kind, so the test does not depend on the order in which the command
  // makes them.
  for (const ZvDbObjectId& id : entitiesAfter(before)) {
    ZvDbEntity* entity = nullptr;
    ASSERT_EQ(zvdbOpenObject(entity, id, ZvDb::kForRead), ZvDb::kOk);
    if (entity->isKindOf(ZvDbCircle::desc())) {
      centers.push_back(static_cast<ZvDbCircle*>(entity)->center());
      EXPECT_EQ(static_cast<ZvDbCircle*>(entity)->radius(), 0.5);
    } else {
      // Only the id is kept here; lineEnds opens the line again after it has been closed below.
      lines.push_back(id);
    }
    entity->close();
  }
  // A grid of 2 by 2 gives three copies of each object, on the same offsets for both kinds.
  expectSamePoints(centers, gridPoints({-2, 0, 0}, 2, 2, 7, -3, 0));
  expectSamePoints(lineEnds(lines).starts, gridPoints(start, 2, 2, 7, -3, 0));
}

}  // namespace
