// The polar schematic's pixels after a redraw request: the circle, its centre mark and the
// item boxes where the geometry puts them, and the same pixels as drawing every box alone.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "expected_pane.h"
#include "polar_reference.h"
#include "preview_host.h"
#include "zvtest/driver.h"

namespace preview_test {
namespace {

constexpr COLORREF kDialogColour = RGB(40, 160, 90);
constexpr double kPi = std::numbers::pi;

// A small pane: items 15 x 7, the circle in the square (40, 30, 80, 70), centre
// (60, 50), radius 20.
constexpr SIZE kSmallPane{120, 100};
constexpr RECT kSmallSquare{40, 30, 80, 70};
constexpr POINT kSmallCentre{60, 50};

// Screen centres of the items a quarter of a turn apart on the small pane's circle.
constexpr POINT kRight{80, 50};
constexpr POINT kTop{60, 30};
constexpr POINT kLeft{40, 50};
constexpr POINT kBottom{60, 70};

struct ItemPlace {
  POINT centre;
  bool quarterTurned = false;  // turned by an odd number of quarter turns
};

// The 15 x 7 box about centre: 7 pixels each side across and 3 up and down, or the other
// way round when a quarter turn has stood it on end.
RECT smallItemBox(const ItemPlace& item) {
  const POINT c = item.centre;
  if (item.quarterTurned) return {c.x - 3, c.y - 7, c.x + 4, c.y + 8};
  return {c.x - 7, c.y - 3, c.x + 8, c.y + 4};
}

struct PolarCase {
  const char* name;
  PolarValues values;
  std::vector<ItemPlace> items;  // the first is black, the others grey
};

class PolarSchematic : public testing::TestWithParam<PolarCase> {};

TEST_P(PolarSchematic, DrawsTheItemsWhereTheGeometrySays) {
  const PolarCase& c = GetParam();
  PreviewHost host(kSmallPane.cx, kSmallPane.cy, kDialogColour);
  writePolar(host.pane, c.values);
  ExpectedPane expected(kSmallPane.cx, kSmallPane.cy, kDialogColour);
  expected.addCircle(kSmallSquare).addCentreMark(kSmallCentre);
  for (size_t i = 0; i < c.items.size(); ++i)
    expected.addOutline(smallItemBox(c.items[i]), i == 0 ? kBlack : kCopyGrey);

  EXPECT_TRUE(zvtest::imageMatches(host.redrawAndCapture(), expected.image(), 0, c.name));
}

PolarValues fill(int count, double angle) { return PolarValues{count, angle}; }

PolarValues clockwise(PolarValues values) {
  values.angleDirection = 1;
  return values;
}

PolarValues rotated(PolarValues values) {
  values.rotateItems = 1;
  return values;
}

PolarValues baseAt(PolarValues values, double centreX, double centreY, double baseX, double baseY) {
  values.centreX = centreX;
  values.centreY = centreY;
  values.baseX = baseX;
  values.baseY = baseY;
  return values;
}

PolarValues byItemAngle(int count, double itemAngle, double fillAngle) {
  PolarValues values{count, fillAngle};
  values.polarMethod = 2;
  values.itemAngle = itemAngle;
  return values;
}

PolarValues methodOne(PolarValues values) {
  values.polarMethod = 1;
  return values;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PolarSchematic,
    testing::Values(
        // The first item framed at (73, 47, 88, 54); a partial fill with one item has no
        // interval, so nothing else is drawn.
        PolarCase{"OneItemToTheRightOfTheCentre", fill(1, kPi / 3), {{kRight}}},
        PolarCase{
            "FourItemsOverAFullCircle", fill(4, 2 * kPi), {{kRight}, {kTop}, {kLeft}, {kBottom}}},
        PolarCase{"AHalfCircleEndsAtBothEnds", fill(3, kPi), {{kRight}, {kTop}, {kLeft}}},
        PolarCase{
            "MethodOneSpreadsLikeMethodZero", methodOne(fill(3, kPi)), {{kRight}, {kTop}, {kLeft}}},
        PolarCase{"ANegativeFillRunsClockwise", fill(3, -kPi), {{kRight}, {kBottom}, {kLeft}}},
        PolarCase{
            "ClockwiseAnglesRunClockwise", clockwise(fill(3, kPi)), {{kRight}, {kBottom}, {kLeft}}},
        // A quarter of the fill falls short of a quarter turn by 1.25e-7, so 20 times a
        // sine or cosine just under 1 truncates to 19.
        PolarCase{"AlmostMinusAFullTurnIsAFullCircle",
                  fill(4, -2 * kPi + 5e-7),
                  {{kRight}, {{60, 69}}, {{41, 50}}, {{60, 31}}}},
        PolarCase{"TheItemAngleStepsAgainstANegativeFill",
                  byItemAngle(4, kPi / 2, -kPi),
                  {{kRight}, {kBottom}, {kLeft}, {kTop}}},
        PolarCase{"ClockwiseAnglesTurnTheItemAngleBack",
                  clockwise(byItemAngle(4, kPi / 2, -kPi)),
                  {{kRight}, {kTop}, {kLeft}, {kBottom}}},
        PolarCase{"TheItemAngleIgnoresTheFillForTheSpacing",
                  byItemAngle(3, kPi / 2, 0.25),
                  {{kRight}, {kTop}, {kLeft}}},
        PolarCase{
            "ABasePointOnTheCentreStartsToTheRight", baseAt(fill(1, 1.0), 3, 3, 3, 3), {{kRight}}},
        PolarCase{"TheFirstItemLiesTowardsTheBasePoint",
                  baseAt(fill(4, 2 * kPi), 2, -5, 2, 40),
                  {{kTop}, {kLeft}, {kBottom}, {kRight}}},
        // 20 cos and 20 sin of the direction (-2, -1) are -17.9 and -8.9.
        PolarCase{"OffsetsAreTruncatedTowardZero", baseAt(fill(1, 1.0), 5, 5, 3, 4), {{{43, 58}}}},
        PolarCase{"RotatedItemsTurnWithTheirPlace",
                  rotated(fill(4, 2 * kPi)),
                  {{kRight}, {kTop, true}, {kLeft}, {kBottom, true}}},
        PolarCase{"TheFirstItemIsNeverTurned",
                  rotated(baseAt(fill(4, 2 * kPi), 0, 0, 0, 1)),
                  {{kTop}, {kLeft, true}, {kBottom}, {kRight, true}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The circle's diameter is the shrunk height, so in a tall narrow pane it is wider than the
// pane: centred, and cut at the sides with the items on them.
TEST(PolarSchematicShape, ATallNarrowPaneCutsTheCircleAtItsSides) {
  PreviewHost host(60, 200, kDialogColour);
  writePolar(host.pane, fill(4, 2 * kPi));
  // Items 7 x 3; shrunk rectangle (14, 14, 46, 186); square (-56, 14, 116, 186); centre
  // (30, 100), radius 86.
  ExpectedPane expected(60, 200, kDialogColour);
  expected.addCircle({-56, 14, 116, 186}).addCentreMark({30, 100});
  expected.addOutline({113, 99, 120, 102}, kBlack);
  for (RECT box : {RECT{27, 13, 34, 16}, RECT{-59, 99, -52, 102}, RECT{27, 185, 34, 188}})
    expected.addOutline(box, kCopyGrey);

  EXPECT_TRUE(zvtest::imageMatches(host.redrawAndCapture(), expected.image(), 0, "tall"));
}

// Drawing all boxes at once gives the pixels of drawing each box with its own pen or brush
// in turn, for any turn and any box size.
struct SameAsBoxByBoxCase {
  const char* name;
  SIZE pane;
  PolarValues values;
};

class PolarSchematicPixels : public testing::TestWithParam<SameAsBoxByBoxCase> {};

TEST_P(PolarSchematicPixels, AreThoseOfDrawingEveryBoxInOrder) {
  const SameAsBoxByBoxCase& c = GetParam();
  PreviewHost host(c.pane.cx, c.pane.cy, kDialogColour);
  writePolar(host.pane, c.values);
  const zvtest::Image reference =
      drawBoxByBox(ExpectedPane(c.pane.cx, c.pane.cy, kDialogColour).image(), c.values);

  EXPECT_TRUE(zvtest::imageMatches(host.redrawAndCapture(), reference, 0, c.name));
}

constexpr SIZE kDialogPane{150, 180};

INSTANTIATE_TEST_SUITE_P(
    Cases, PolarSchematicPixels,
    testing::Values(
        SameAsBoxByBoxCase{"TheLargestRotatedCount", kDialogPane, rotated(fill(32767, 2 * kPi))},
        SameAsBoxByBoxCase{"TheLargestCount", kDialogPane, fill(32767, 2 * kPi)},
        SameAsBoxByBoxCase{"OddTurns", kDialogPane,
                           rotated(baseAt(byItemAngle(40, 0.3, 1.0), 1, 1, 3, 2))},
        SameAsBoxByBoxCase{"OddTurnsClockwise", kDialogPane, clockwise(rotated(fill(29, 5.0)))},
        SameAsBoxByBoxCase{"ItemsOverlappingTheFirst", kDialogPane, rotated(fill(200, 0.4))},
        // Boxes 2 x 1 and 3 x 1, and 1 x 0, which FrameRect leaves out and lines do not.
        SameAsBoxByBoxCase{"BoxesOneHigh", SIZE{20, 60}, fill(12, 2 * kPi)},
        SameAsBoxByBoxCase{"RotatedBoxesOneHigh", SIZE{24, 60}, rotated(fill(12, 2 * kPi))},
        SameAsBoxByBoxCase{"EmptyBoxes", SIZE{14, 60}, fill(12, 2 * kPi)},
        SameAsBoxByBoxCase{"RotatedEmptyBoxes", SIZE{14, 60}, rotated(fill(12, 2 * kPi))}),
    [](const auto& info) { return std::string(info.param.name); });

// A tiny angle between items derives millions of them; the pane draws as many as the dialog
// accepts, and no more, whatever the method.
struct CountBeyondTheLimitCase {
  const char* name;
  PolarValues values;
};

class PolarSchematicCount : public testing::TestWithParam<CountBeyondTheLimitCase> {};

TEST_P(PolarSchematicCount, BeyondTheDialogsLargestIsDrawnAsTheLargest) {
  PreviewHost host(kDialogPane.cx, kDialogPane.cy, kDialogColour);
  PolarValues values = GetParam().values;
  values.itemCount = 32767;
  writePolar(host.pane, values);
  const zvtest::Image largest = host.redrawAndCapture();
  values.itemCount = 5'000'000;
  writePolar(host.pane, values);

  EXPECT_TRUE(zvtest::imageMatches(host.redrawAndCapture(), largest, 0, GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PolarSchematicCount,
    testing::Values(CountBeyondTheLimitCase{"ByItemAngle", rotated(byItemAngle(0, 1e-4, 1.0))},
                    CountBeyondTheLimitCase{"OverAFullCircle", fill(0, 2 * kPi)},
                    CountBeyondTheLimitCase{"OverAPartialFill", rotated(fill(0, 3.0))}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace preview_test
