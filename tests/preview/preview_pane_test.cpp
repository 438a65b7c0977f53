// The preview pane's pixels after a redraw request, against the geometry of the card, the
// axes and the boxes; and the values and sizes the pane keeps.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "expected_pane.h"
#include "preview_host.h"
#include "preview_redraw.h"
#include "remembered_settings.h"
#include "zvtest/driver.h"

namespace preview_test {
namespace {

using zvarray::CPreviewWnd;

constexpr COLORREF kDialogColour = RGB(40, 160, 90);
constexpr double kPi = std::numbers::pi;

// The first four values have no defaults, so each case spells them out. The angles default to an
// unturned grid.
struct GridValues {
  int rows;
  int columns;
  double rowOffset;
  double columnOffset;
  int angleDirection = 0;
  double angleBase = 0.0;
  double arrayAngle = 0.0;
};

// Only fields change here and nothing is repainted. The new values show at the next redraw
// request, which lets a test write values and still see the old picture. The polar values keep
// whatever they held.
void writeGrid(CPreviewWnd& pane, const GridValues& values) {
  pane.polarMode = 0;
  pane.rows = values.rows;
  pane.columns = values.columns;
  pane.rowOffset = values.rowOffset;
  pane.columnOffset = values.columnOffset;
  pane.angleDirection = values.angleDirection;
  pane.angleBase = values.angleBase;
  pane.arrayAngle = values.arrayAngle;
}

// The card, the axes and the source box: what every rectangular picture starts from.
ExpectedPane rectangularBase(SIZE pane) {
  ExpectedPane expected(pane.cx, pane.cy, kDialogColour);
  expected.addAxes();
  expected.addBox(expected.source(), kBlack);
  return expected;
}

// Where the copies lie, given the source corner s and the distances between columns (c)
// and rows (r) on screen.
using CopyLayout = std::function<std::vector<POINT>(POINT s, int c, int r)>;

// Every cell of a rows x columns grid but the source, placed by at(s, c, r, i, j).
CopyLayout grid(int rows, int columns, POINT (*at)(POINT, int, int, int, int)) {
  // The lambda captures by value because it runs long after grid has returned, once the test knows
  // the source corner and the steps. Cell (0, 0) is left out as the source box is already in the
  // base picture, so a 3 x 3 grid yields 8 corners.
  return [=](POINT s, int c, int r) {
    std::vector<POINT> corners;
    for (int i = 0; i < rows; ++i)
      for (int j = 0; j < columns; ++j)
        if (i != 0 || j != 0) corners.push_back(at(s, c, r, i, j));
    return corners;
  };
}

// Screen y grows downward, so going up a row subtracts. With c = 12 and r = 10, row 1 and column 2
// land 24 pixels right of the source and 10 above it.
POINT upAndRight(POINT s, int c, int r, int i, int j) { return {s.x + j * c, s.y - i * r}; }
POINT upAndLeft(POINT s, int c, int r, int i, int j) { return {s.x - j * c, s.y - i * r}; }
POINT downAndRight(POINT s, int c, int r, int i, int j) { return {s.x + j * c, s.y + i * r}; }
POINT downAndLeft(POINT s, int c, int r, int i, int j) { return {s.x - j * c, s.y + i * r}; }
// A quarter turn counter-clockwise on screen takes right to up and up to left.
POINT quarterCounterClockwise(POINT s, int c, int r, int i, int j) {
  // The unturned offset (j * c, -i * r) becomes (-i * r, -j * c). With c = 12 and r = 10, the next
  // column (12, 0) moves to (0, -12), straight up, and the next row (0, -10) moves to (-10, 0),
  // straight left.
  return {s.x - i * r, s.y - j * c};
}
// The opposite turn: the next column goes straight down and the next row straight right.
POINT quarterClockwise(POINT s, int c, int r, int i, int j) { return {s.x + i * r, s.y + j * c}; }
// Turned by the angle whose cosine is 0.8 and sine 0.6, rounded half away from zero.
POINT threeFourFiveTurn(POINT s, int c, int r, int i, int j) {
  // The offset before the turn, with ey negative because rows grow upwards on screen.
  const double ex = j * c;
  const double ey = -i * r;
  // The source corner is added before rounding, so it is the final coordinate that is rounded, not
  // the offset. For row 1 and column 1 with c = 12 and r = 10 the offset is (9.6 - 6, -8 - 7.2) =
  // (3.6, -15.2), which puts the copy 4 pixels right and 15 up.
  return {static_cast<int>(std::lround(s.x + 0.8 * ex + 0.6 * ey)),
          static_cast<int>(std::lround(s.y + 0.8 * ey - 0.6 * ex))};
}

// For cases where the source box is the whole picture. It has the same signature as the other
// layouts, so the test body needs no special branch.
CopyLayout none() {
  return [](POINT, int, int) { return std::vector<POINT>{}; };
}

// The name is both the label of the image comparison and the suffix of the test's name, so it has
// to be unique in the suite and made of letters and digits.
struct GridCase {
  const char* name;
  SIZE pane;
  GridValues values;
  CopyLayout copies;
};

class RectangularSchematic : public testing::TestWithParam<GridCase> {};

// The expected copies use the steps that follow from the pane's width, not the offsets in the
// case. An offset counts only by its sign and by whether it is zero: a row offset of 2.0 still
// moves a copy by one row step.
TEST_P(RectangularSchematic, DrawsTheCopiesWhereTheGeometrySays) {
  const GridCase& c = GetParam();
  PreviewHost host(c.pane.cx, c.pane.cy, kDialogColour);
  writeGrid(host.pane, c.values);
  ExpectedPane expected = rectangularBase(c.pane);
  for (POINT corner : c.copies(expected.source(), expected.columnStep(), expected.rowStep()))
    expected.addBox(corner, kCopyGrey);

  EXPECT_TRUE(zvtest::imageMatches(host.redrawAndCapture(), expected.image(), 0, c.name));
}

constexpr SIZE kPane{120, 160};
// Tall enough that row 20 would be seen if it were drawn.
constexpr SIZE kTallPane{120, 440};
// Tall enough that column 20, turned upwards, would be seen if it were drawn.
constexpr SIZE kTallerPane{120, 520};
// Small enough that the grid runs into the edges of the schematic.
constexpr SIZE kShortPane{120, 100};

// Under angleDirection 0 the grid turns by angleBase + arrayAngle, under 1 by angleBase -
// arrayAngle, with positive turns counter-clockwise. So pi/4 + pi/4 and pi - pi/2 both give the
// counter-clockwise quarter turn, while 0 - pi/2 gives the clockwise one. Offsets of 9e-7 either
// way count as zero, and 50 rows or columns are drawn as 20.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectangularSchematic,
    testing::Values(
        GridCase{"OneByOneShowsOnlyTheSource", kPane, {1, 1, 1.0, 1.0}, none()},
        GridCase{"BothOffsetsZeroShowOnlyTheSource", kPane, {5, 5, 0.0, 0.0}, none()},
        GridCase{"OffsetsInsideTheZeroBandCountAsZero", kPane, {5, 5, 9e-7, -9e-7}, none()},
        GridCase{"NoRowsNoCopies", kPane, {0, 5, 1.0, 1.0}, none()},
        GridCase{"NegativeColumnsNoCopies", kPane, {3, -2, 1.0, 1.0}, none()},
        GridCase{"ZeroColumnOffsetStacksCopiesAbove",
                 kPane,
                 {3, 4, 2.0, 0.0},
                 [](POINT s, int, int r) {
                   // A zero column offset leaves one column whatever the column count, so 3 rows
                   // give two copies and the 4 columns add none.
                   return std::vector<POINT>{{s.x, s.y - r}, {s.x, s.y - 2 * r}};
                 }},
        GridCase{"ZeroColumnOffsetNegativeRowsStackBelow",
                 kPane,
                 {3, 4, -2.0, 0.0},
                 [](POINT s, int, int r) {
                   // The negative row offset turns only the direction, so the same two copies now
                   // lie below the source.
                   return std::vector<POINT>{{s.x, s.y + r}, {s.x, s.y + 2 * r}};
                 }},
        GridCase{
            "ZeroRowOffsetLinesCopiesToTheRight",
            kPane,
            {3, 4, 0.0, 5.0},
            [](POINT s, int c, int) {
              // Here the rows collapse instead: 4 columns give three copies in one line, and the
              // 5.0 does not widen the step.
              return std::vector<POINT>{{s.x + c, s.y}, {s.x + 2 * c, s.y}, {s.x + 3 * c, s.y}};
            }},
        GridCase{"PositiveOffsetsGrowUpAndRight", kPane, {3, 3, 1.0, 1.0}, grid(3, 3, upAndRight)},
        GridCase{
            "NegativeColumnOffsetMirrorsLeft", kPane, {3, 3, 1.0, -1.0}, grid(3, 3, upAndLeft)},
        GridCase{
            "NegativeRowOffsetMirrorsDown", kPane, {3, 3, -1.0, 1.0}, grid(3, 3, downAndRight)},
        GridCase{"RowsAreCappedAtTwenty", kTallPane, {50, 3, 1.0, 1.0}, grid(20, 3, upAndRight)},
        GridCase{"ColumnsAreCappedAtTwenty",
                 kTallerPane,
                 {2, 50, 1.0, 1.0, 0, 0.0, kPi / 2},
                 grid(2, 20, quarterCounterClockwise)},
        GridCase{"ClippedAtTheTopAndRight", kShortPane, {8, 12, 1.0, 1.0}, grid(8, 12, upAndRight)},
        GridCase{
            "ClippedAtTheBottomAndLeft", kShortPane, {8, 12, -1.0, -1.0}, grid(8, 12, downAndLeft)},
        GridCase{"QuarterTurnCounterClockwise",
                 kPane,
                 {2, 3, 1.0, 1.0, 0, 0.0, kPi / 2},
                 grid(2, 3, quarterCounterClockwise)},
        GridCase{"QuarterTurnClockwiseUnderAngdir1",
                 kPane,
                 {2, 3, 1.0, 1.0, 1, 0.0, kPi / 2},
                 grid(2, 3, quarterClockwise)},
        GridCase{"AngleBaseAddsUnderAngdir0",
                 kPane,
                 {2, 3, 1.0, 1.0, 0, kPi / 4, kPi / 4},
                 grid(2, 3, quarterCounterClockwise)},
        GridCase{"ArrayAngleSubtractsFromBaseUnderAngdir1",
                 kPane,
                 {2, 3, 1.0, 1.0, 1, kPi, kPi / 2},
                 grid(2, 3, quarterCounterClockwise)},
        GridCase{"HalfTurnPointsTheGridDownAndLeft",
                 kPane,
                 {3, 3, 1.0, 1.0, 0, kPi / 2, kPi / 2},
                 grid(3, 3, downAndLeft)},
        GridCase{"TurnRoundsHalfAwayFromZero",
                 kPane,
                 {3, 3, 1.0, 1.0, 0, 0.0, std::atan2(3.0, 4.0)},
                 grid(3, 3, threeFourFiveTurn)},
        GridCase{"SpacingFollowsANarrowerPane",
                 SIZE{100, 160},
                 {3, 3, 1.0, 1.0},
                 grid(3, 3, upAndRight)},
        GridCase{
            "SpacingFollowsAnOddWidth", SIZE{131, 150}, {3, 3, 1.0, 1.0}, grid(3, 3, upAndRight)}),
    [](const auto& info) { return std::string(info.param.name); });

// The steps the cases above take from the width, stated once in pixels.
TEST(PaneGeometry, A120PixelPaneSpacesColumns12AndRows10Apart) {
  // The grid cases take their steps from ExpectedPane itself, so a wrong step there could go
  // unnoticed. These literal numbers pin it down. The source box starts 5 pixels left of the
  // middle of the pane, which is half the 10 pixel cell width.
  ExpectedPane expected(120, 160, kDialogColour);
  EXPECT_EQ(expected.columnStep(), 12);
  EXPECT_EQ(expected.rowStep(), 10);
  EXPECT_EQ(expected.source().x, 60 - 5);
}

TEST(PaneCard, TheOutsideIsWhatTheDialogAnswersForItsBackground) {
  // A colour no other test here uses, so a pane that painted a fixed colour or kept an earlier
  // answer would fail.
  constexpr COLORREF kOtherDialogColour = RGB(200, 30, 170);
  PreviewHost host(120, 160, kOtherDialogColour);
  writeGrid(host.pane, {1, 1, 1.0, 1.0});
  ExpectedPane expected(120, 160, kOtherDialogColour);
  expected.addAxes().addBox(expected.source(), kBlack);

  EXPECT_TRUE(zvtest::imageMatches(host.redrawAndCapture(), expected.image(), 0, "card"));
  // The lParam of WM_CTLCOLORDLG names the dialog, so the pane has to pass its parent's handle and
  // not its own.
  EXPECT_EQ(host.lastColourRequestTarget(), host.window());
}

TEST(PolarMode, WithNoItemsShowsTheEmptyCard) {
  PreviewHost host(120, 160, kDialogColour);
  // The grid values stay in place on purpose: polar mode has to ignore them, and with no items it
  // draws neither axes nor boxes.
  writeGrid(host.pane, {3, 3, 1.0, 1.0});
  host.pane.polarMode = 1;
  host.pane.itemCount = 0;
  ExpectedPane expected(120, 160, kDialogColour);

  EXPECT_TRUE(zvtest::imageMatches(host.redrawAndCapture(), expected.image(), 0, "polar-empty"));
}

class RedrawGate : public testing::Test {
 protected:
  // The gate is a global that outlives the test. Resetting it here reopens it even when a check in
  // the body fails, so that later tests can still repaint.
  void TearDown() override { zvarray::previewRedrawEnabled = 1; }
};

TEST_F(RedrawGate, AClosedGateLeavesThePictureAsItWas) {
  PreviewHost host(120, 160, kDialogColour);
  writeGrid(host.pane, {1, 1, 1.0, 1.0});
  // The reference is a capture of the pane itself, so the comparison asks only whether anything
  // changed.
  const zvtest::Image before = host.redrawAndCapture();
  zvarray::previewRedrawEnabled = 0;
  // These values differ from the ones on screen, so a request that got through the closed gate
  // would show eight copies.
  writeGrid(host.pane, {3, 3, 1.0, 1.0});

  EXPECT_TRUE(zvtest::imageMatches(host.redrawAndCapture(), before, 0, "gate-closed"));

  // The values are not written again. They were stored while the gate was closed, and the first
  // request after it opens draws them.
  zvarray::previewRedrawEnabled = 1;
  ExpectedPane expected = rectangularBase(kPane);
  for (POINT corner :
       grid(3, 3, upAndRight)(expected.source(), expected.columnStep(), expected.rowStep()))
    expected.addBox(corner, kCopyGrey);
  EXPECT_TRUE(zvtest::imageMatches(host.redrawAndCapture(), expected.image(), 0, "gate-open"));
}

class PaneConstruction : public testing::Test {
 protected:
  // The remembered settings are global too, so they go back to their defaults after the test.
  void TearDown() override { zvarray::RememberedSettings = zvarray::RememberedValues{}; }
};

TEST_F(PaneConstruction, StartsInTheRememberedArrayType) {
  struct Case {
    int rememberedType;
    int polarMode;
  };
  // The type 7 is neither of the two constants and still gives polar mode: only the rectangular
  // type selects mode 0.
  for (Case c : {Case{zvarray::kRectangularArray, 0}, Case{zvarray::kPolarArray, 1}, Case{7, 1}}) {
    zvarray::RememberedSettings.arrayType = c.rememberedType;
    // A fresh pane for each case, made after the remembered type is set, because the constructor
    // is what reads it. No window is needed.
    CPreviewWnd pane;
    EXPECT_EQ(pane.polarMode, c.polarMode) << "remembered type " << c.rememberedType;
  }
}

struct Sizes {
  int cellWidth;
  int cellHeight;
  int itemWidth;
  int itemHeight;
  bool operator==(const Sizes&) const = default;
};

Sizes sizesOf(const CPreviewWnd& pane) {
  return {pane.cellWidth, pane.cellHeight, pane.itemWidth, pane.itemHeight};
}

// Lets a failed EXPECT_EQ print sizes as 10/5/15/7. It sits in the namespace of Sizes so that
// GoogleTest finds it through argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const Sizes& s) {
  return out << s.cellWidth << "/" << s.cellHeight << "/" << s.itemWidth << "/" << s.itemHeight;
}

TEST(PaneSizes, FollowTheClientWidthAlone) {
  struct Case {
    SIZE pane;
    Sizes sizes;
  };
  // The expected cell width is the pane's width / 12 and the item width is the width / 8, each cut
  // to a whole number, and each height is half of its width, cut again. A width of 131 gives 10,
  // 5, 16 and 8, and a width of 11 gives 0, 0, 1 and 0. The heights range from 11 to 300 without
  // affecting any of them.
  for (Case c : {Case{{120, 160}, {10, 5, 15, 7}}, Case{{100, 300}, {8, 4, 12, 6}},
                 Case{{131, 40}, {10, 5, 16, 8}}, Case{{11, 11}, {0, 0, 1, 0}}}) {
    PreviewHost host(c.pane.cx, c.pane.cy, kDialogColour);
    EXPECT_EQ(sizesOf(host.pane), c.sizes) << c.pane.cx << " x " << c.pane.cy;
  }
}

TEST(PaneSizes, FollowTheWindowWhenItIsResized) {
  PreviewHost host(120, 160, kDialogColour);
  // UpdateSizes is not called here, so the pane has to pick up the new width from the resize
  // itself. 144 / 12 is 12 and 144 / 8 is 18.
  host.pane.MoveWindow(8, 8, 144, 100);
  EXPECT_EQ(sizesOf(host.pane), (Sizes{12, 6, 18, 9}));
}

TEST(PaneSizes, AreSetForAPaneCreatedAsAWindow) {
  PreviewHost host(120, 160, kDialogColour);
  CPreviewWnd created;
  // This pane creates its own window instead of subclassing a button, and again nobody calls
  // UpdateSizes. ASSERT ends the test here on failure, as there would be no client area to
  // measure.
  ASSERT_TRUE(created.Create(L"", WS_CHILD | BS_OWNERDRAW, CRect(0, 0, 96, 50),
                             CWnd::FromHandle(host.window()), 1004));
  EXPECT_EQ(sizesOf(created), (Sizes{8, 4, 12, 6}));
  // The window is destroyed while its C++ object is still whole, not from the object's destructor.
  created.DestroyWindow();
}

TEST(PanePolarValues, AreCopiedFromTheRecordWithTheSizes) {
  PreviewHost host(120, 160, kDialogColour);
  // The host has already set correct sizes. Clearing two of them proves that SetPolarValues works
  // them out again.
  host.pane.cellWidth = host.pane.itemWidth = 0;
  zvarray::ArraySettings settings{};
  // The four coordinates all differ, as do the two angles, so a value copied into the wrong field
  // shows up.
  settings.centerX = 1.5;
  settings.centerY = -2.5;
  settings.basePointX = 3.25;
  settings.basePointY = 4.75;
  settings.itemCount = 9;
  settings.fillAngle = 2.0;
  settings.itemAngle = 0.25;
  settings.rotateItems = 1;
  settings.polarMethod = 2;
  // A rectangular value that must not be carried over: the pane keeps its own row count of 1.
  settings.rows = 6;

  host.pane.SetPolarValues(settings);

  const CPreviewWnd& p = host.pane;
  EXPECT_EQ(sizesOf(p), (Sizes{10, 5, 15, 7}));
  EXPECT_EQ(p.centerX, 1.5);
  EXPECT_EQ(p.centerY, -2.5);
  EXPECT_EQ(p.basePointX, 3.25);
  EXPECT_EQ(p.basePointY, 4.75);
  EXPECT_EQ(p.itemCount, 9);
  EXPECT_EQ(p.fillAngle, 2.0);
  EXPECT_EQ(p.itemAngle, 0.25);
  EXPECT_EQ(p.rotateItems, 1);
  EXPECT_EQ(p.polarMethod, 2);
  EXPECT_EQ(p.rows, 1) << "only the polar values are copied";
}

}  // namespace
}  // namespace preview_test
