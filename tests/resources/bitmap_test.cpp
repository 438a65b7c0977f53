// Bitmaps 132 and 133 of ZvArrayRes.dll: the arrows of the Less and More buttons.
#include "resource_ids.h"
#include "resource_library.h"
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr COLORREF kBackground = RGB(192, 192, 192);
constexpr COLORREF kMarker = RGB(10, 200, 30);  // what the test maps the background to

// Pixels top-down, as COLORREFs, of the bitmap recoloured the way the icon buttons do.
std::vector<COLORREF> MappedPixels(int id, int width, int height) {
  // One pair of colours, from and to: pixels of exactly kBackground come out as kMarker and the
  // rest keep their colour.
  COLORMAP map = {kBackground, kMarker};
  HBITMAP bitmap = CreateMappedBitmap(ResourceLibrary(), id, 0, &map, 1);
  if (!bitmap) return {};
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  // A negative height asks for the rows top-down, so pixel (x, y) is at index y * width + x.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  // At 32 bits a pixel the rows need no padding, so width * height entries hold the picture
  // exactly.
  std::vector<RGBQUAD> quads(width * height);
  HDC dc = GetDC(nullptr);
  int rows = GetDIBits(dc, bitmap, 0, height, quads.data(), &info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, dc);
  DeleteObject(bitmap);
  // Checked only after the DC and the bitmap are released, so the failure path leaks neither. An
  // empty vector tells the caller that loading or reading failed.
  if (rows != height) return {};
  std::vector<COLORREF> pixels;
  for (const RGBQUAD& q : quads) pixels.push_back(RGB(q.rgbRed, q.rgbGreen, q.rgbBlue));
  return pixels;
}

struct ArrowCase {
  int id;
  bool pointsDown;
};

void PrintTo(const ArrowCase& arrow, std::ostream* out) { *out << "bitmap " << arrow.id; }

class ArrowBitmap : public testing::TestWithParam<ArrowCase> {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so no test looks for resources in a
  // null module.
  void SetUp() override { ASSERT_NE(ResourceLibrary(), nullptr) << "ZvArrayRes.dll not loaded"; }
};

TEST_P(ArrowBitmap, IsNineteenByEighteenWithAColourTable) {
  ResourceBytes bytes = FindResourceBytes(RT_BITMAP, GetParam().id);
  // The size is checked before the header is copied, so a missing or short resource ends the test
  // without reading past its end.
  ASSERT_GE(bytes.size, sizeof(BITMAPINFOHEADER)) << "bitmap " << GetParam().id << " missing";
  BITMAPINFOHEADER header;
  memcpy(&header, bytes.data, sizeof header);
  EXPECT_EQ(header.biWidth, 19);
  // The height is negative in a bitmap stored top-down, and either order is accepted.
  EXPECT_EQ(abs(header.biHeight), 18);
  EXPECT_EQ(header.biCompression, static_cast<DWORD>(BI_RGB));
  // CreateMappedBitmap recolours colour-table entries only.
  EXPECT_LE(header.biBitCount, 8);
}

TEST_P(ArrowBitmap, BackgroundIsLightGreyThatTheButtonMaps) {
  std::vector<COLORREF> pixels = MappedPixels(GetParam().id, 19, 18);
  // Later lines index the pixels directly, so an empty result has to stop the test here.
  ASSERT_EQ(pixels.size(), 19u * 18u) << "CreateMappedBitmap failed";
  // The corners by index: 0 and 18 in the top row, 323 and 341 in the bottom one.
  for (int corner : {0, 18, 17 * 19, 18 * 19 - 1})
    EXPECT_EQ(pixels[corner], kMarker) << "corner pixel " << corner << " is not the mapped grey";
  size_t picture = 0;
  // A comparison adds 1 for each pixel that is not the marker. The arrow must have more than 10 of
  // the 342 pixels and fewer than 171.
  for (COLORREF p : pixels) picture += p != kMarker;
  EXPECT_GT(picture, 10u) << "no arrow drawn";
  EXPECT_LT(picture, pixels.size() / 2) << "the background should dominate";
}

TEST_P(ArrowBitmap, PointsTheWayItsButtonMoves) {
  std::vector<COLORREF> pixels = MappedPixels(GetParam().id, 19, 18);
  ASSERT_EQ(pixels.size(), 19u * 18u);
  // Blank rows are skipped, so front and back are the arrow's own first and last rows however it
  // is placed in the bitmap.
  std::vector<int> counts;  // picture pixels of each row that has any
  for (int y = 0; y < 18; ++y) {
    int count = 0;
    for (int x = 0; x < 19; ++x) count += pixels[y * 19 + x] != kMarker;
    if (count) counts.push_back(count);
  }
  // With a single row front and back would be the same count, and there would be no direction to
  // compare.
  ASSERT_GE(counts.size(), 2u);
  // An arrow pointing down is widest at its top, one pointing up at its bottom.
  if (GetParam().pointsDown)
    EXPECT_GT(counts.front(), counts.back());
  else
    EXPECT_LT(counts.front(), counts.back());
}

INSTANTIATE_TEST_SUITE_P(Arrows, ArrowBitmap,
                         testing::Values(ArrowCase{IDB_MORE_ARROW, true},
                                         ArrowCase{IDB_LESS_ARROW, false}),
                         [](const testing::TestParamInfo<ArrowCase>& info) {
                           // Names the tests by button, so a failure reads More or Less instead of
                           // an index.
                           return info.param.id == IDB_MORE_ARROW ? "More" : "Less";
                         });

}  // namespace
