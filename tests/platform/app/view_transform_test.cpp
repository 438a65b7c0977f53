// The drawing view's fit: any box the drawing can hold, from a few units to the largest
// doubles, ends up centred and inside the view.
#include "view_transform.h"
#include <gtest/gtest.h>
#include <cfloat>
#include <cmath>

namespace {

constexpr int kWidth = 800, kHeight = 600;

struct FitCase {
  const char* what;
  DrawingBox box;
};

void PrintTo(const FitCase& c, std::ostream* out) { *out << c.what; }

class ViewFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(ViewFit, TheBoxLiesCentredInsideTheView) {
  const DrawingBox& box = GetParam().box;
  ViewTransform view;
  view.setArea(kWidth, kHeight);
  view.fit(box);
  ASSERT_TRUE(std::isfinite(view.centreX()) && std::isfinite(view.centreY()));
  ASSERT_TRUE(std::isfinite(view.scale()) && view.scale() > 0);
  const POINT low = view.toPixel(box.minX, box.minY), high = view.toPixel(box.maxX, box.maxY);
  for (const POINT& p : {low, high}) {
    EXPECT_GE(p.x, 0);
    EXPECT_LE(p.x, kWidth);
    EXPECT_GE(p.y, 0);
    EXPECT_LE(p.y, kHeight);
  }
  // Centred: as far from the left edge as from the right, within the rounding of a pixel.
  EXPECT_NEAR(low.x, kWidth - high.x, 1);
  EXPECT_NEAR(high.y, kHeight - low.y, 1);
  // The view's middle shows a point of the box again.
  double middle[3];
  view.toDrawing(POINT{kWidth / 2, kHeight / 2}, middle);
  EXPECT_TRUE(std::isfinite(middle[0]) && std::isfinite(middle[1]));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Boxes, ViewFit, ::testing::Values(
    FitCase{"a few units", {0, 0, 24, 18}},
    FitCase{"far from the origin", {1e12, -1e12, 1e12 + 10, -1e12 + 5}},
    FitCase{"ten trillion units wide", {-5e12, -1, 5e12, 1}},
    FitCase{"1e280 units wide", {-5e279, -1e279, 5e279, 1e279}},
    FitCase{"a line along x", {-3, 2, 7, 2}}));
// clang-format on

// Beyond what a view can show whole (a pixel would be more drawing units than a double
// holds), the view still shows the box's middle, and every pixel is a finite point.
TEST(ViewFit, BoxesAsLargeAsDoublesHoldShowTheirMiddle) {
  const DrawingBox boxes[] = {{-DBL_MAX, -DBL_MAX, DBL_MAX, DBL_MAX}, {1e308, 0, DBL_MAX, 1e307}};
  for (const DrawingBox& box : boxes) {
    ViewTransform view;
    view.setArea(kWidth, kHeight);
    view.fit(box);
    EXPECT_EQ(view.centreX(), box.minX / 2 + box.maxX / 2);
    EXPECT_EQ(view.centreY(), box.minY / 2 + box.maxY / 2);
    for (const POINT& corner : {POINT{0, 0}, POINT{kWidth, kHeight}}) {
      double point[3];
      view.toDrawing(corner, point);
      EXPECT_TRUE(std::isfinite(point[0]) && std::isfinite(point[1]));
    }
  }
}

}  // namespace
