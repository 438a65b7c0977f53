// OutlineBatch against the calls it stands for: FrameRect with a brush, and MoveToEx and
// LineTo with a pen, one outline at a time in the order given.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "outline_batch.h"
#include "zvtest/dib_section.h"
#include "zvtest/image_compare.h"

namespace preview_test {
namespace {

using zvarray::OutlineBatch;

constexpr int kSize = 24;
constexpr COLORREF kPaper = RGB(255, 255, 255);
constexpr COLORREF kFirst = RGB(0, 0, 0);
constexpr COLORREF kSecond = RGB(128, 128, 128);

zvtest::Image drawBatch(const OutlineBatch& batch) {
  zvtest::DibSection picture(zvtest::Image(kSize, kSize, kPaper));
  CDC dc;
  dc.Attach(picture.dc());
  batch.draw(dc);
  dc.Detach();
  return picture.toImage();
}

void frameRect(HDC dc, const RECT& box, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FrameRect(dc, &box, brush);
  DeleteObject(brush);
}

void lineThrough(HDC dc, const std::vector<POINT>& points, COLORREF colour) {
  HPEN pen = CreatePen(PS_SOLID, 1, colour);
  HGDIOBJ previous = SelectObject(dc, pen);
  MoveToEx(dc, points[0].x, points[0].y, nullptr);
  for (size_t k = 1; k < points.size(); ++k) LineTo(dc, points[k].x, points[k].y);
  SelectObject(dc, previous);
  DeleteObject(pen);
}

// Every box from 0 x 0 to 4 x 4, empty and reversed ones among them, and two overlapping
// boxes of two colours in both orders.
TEST(OutlineBatchFrames, SetThePixelsOfFrameRect) {
  for (int width = -1; width <= 4; ++width) {
    for (int height = -1; height <= 4; ++height) {
      const RECT box{5, 6, 5 + width, 6 + height};
      const RECT later{6, 7, 6 + width + 2, 7 + height};
      OutlineBatch batch;
      batch.addFrame(box, kFirst);
      batch.addFrame(later, kSecond);
      zvtest::DibSection reference(zvtest::Image(kSize, kSize, kPaper));
      frameRect(reference.dc(), box, kFirst);
      frameRect(reference.dc(), later, kSecond);
      const std::string name = std::to_string(width) + "x" + std::to_string(height);
      EXPECT_TRUE(zvtest::imageMatches(drawBatch(batch), reference.toImage(), 0, name));
    }
  }
}

TEST(OutlineBatchOutlines, SetThePixelsOfLinesBackToTheFirstCorner) {
  // clang-format off
  const std::vector<std::vector<POINT>> outlines = {
      {{3, 3}, {3, 9}, {17, 9}, {17, 3}},       // axis-aligned
      {{12, 2}, {4, 10}, {12, 18}, {20, 10}},   // a diamond
      {{5, 5}, {5, 5}, {9, 5}, {9, 5}},         // one high
      {{7, 7}, {7, 7}, {7, 7}, {7, 7}},         // one point
      {{2, 20}, {19, 4}, {6, 13}, {22, 21}},    // crossing itself
      {{-4, 10}, {10, -6}, {30, 10}, {10, 30}}, // beyond every edge
  };
  // clang-format on
  for (size_t k = 0; k < outlines.size(); ++k) {
    const std::vector<POINT>& o = outlines[k];
    OutlineBatch batch;
    batch.addClosed({o[0], o[1], o[2], o[3]}, k % 2 == 0 ? kFirst : kSecond);
    batch.addClosed({o[3], o[0], o[1], o[2]}, kSecond);
    zvtest::DibSection reference(zvtest::Image(kSize, kSize, kPaper));
    lineThrough(reference.dc(), {o[0], o[1], o[2], o[3], o[0]}, k % 2 == 0 ? kFirst : kSecond);
    lineThrough(reference.dc(), {o[3], o[0], o[1], o[2], o[3]}, kSecond);
    EXPECT_TRUE(zvtest::imageMatches(drawBatch(batch), reference.toImage(), 0,
                                     "outline" + std::to_string(k)));
  }
}

// Runs keep the order of drawing across colours: a later black box covers an earlier grey.
TEST(OutlineBatchRuns, KeepTheOrderOfTheOutlinesAcrossColours) {
  const RECT first{4, 4, 14, 10};
  const RECT second{8, 4, 18, 10};
  const RECT third{4, 4, 14, 10};
  OutlineBatch batch;
  batch.addFrame(first, kSecond);
  batch.addFrame(second, kFirst);
  batch.addFrame(third, kSecond);
  zvtest::DibSection reference(zvtest::Image(kSize, kSize, kPaper));
  frameRect(reference.dc(), first, kSecond);
  frameRect(reference.dc(), second, kFirst);
  frameRect(reference.dc(), third, kSecond);
  EXPECT_TRUE(zvtest::imageMatches(drawBatch(batch), reference.toImage(), 0, "runs"));
}

}  // namespace
}  // namespace preview_test
