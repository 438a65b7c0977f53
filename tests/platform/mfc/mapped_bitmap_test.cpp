// CBitmap::LoadMappedBitmap against the system's CreateMappedBitmap: the same pixels for
// every kind of bitmap resource, the colours of the map in place of those it names.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <vector>

#include "afx_gdi.h"
#include "afx_module.h"
#include "test_resources.h"

namespace {

constexpr COLORREF kGrey = RGB(192, 192, 192);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kMarker = RGB(10, 200, 30);
constexpr COLORREF kOtherMarker = RGB(250, 5, 120);

struct Picture {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;
  std::vector<COLORREF> pixels;  // top row first
};

Picture pictureOf(HBITMAP bitmap) {
  Picture picture;
  BITMAP size = {};
  if (!bitmap || !GetObjectW(bitmap, sizeof size, &size)) return picture;
  picture.width = size.bmWidth;
  picture.height = size.bmHeight;
  picture.bitsPerPixel = size.bmBitsPixel;
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = size.bmWidth;
  info.bmiHeader.biHeight = -size.bmHeight;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  std::vector<RGBQUAD> quads(size.bmWidth * size.bmHeight);
  HDC dc = CreateCompatibleDC(nullptr);
  const int rows = GetDIBits(dc, bitmap, 0, size.bmHeight, quads.data(), &info, DIB_RGB_COLORS);
  DeleteDC(dc);
  if (rows != size.bmHeight) return {};
  for (const RGBQUAD& quad : quads)
    picture.pixels.push_back(RGB(quad.rgbRed, quad.rgbGreen, quad.rgbBlue));
  return picture;
}

Picture systemPicture(UINT id, const COLORMAP* map, int mapSize) {
  HBITMAP bitmap = CreateMappedBitmap(GetModuleHandleW(nullptr), (INT_PTR)id, 0,
                                      const_cast<COLORMAP*>(map), mapSize);
  Picture picture = pictureOf(bitmap);
  if (bitmap) DeleteObject(bitmap);
  return picture;
}

Picture libraryPicture(UINT id, const COLORMAP* map, int mapSize) {
  CResourceScope scope(GetModuleHandleW(nullptr));
  CBitmap bitmap;
  if (!bitmap.LoadMappedBitmap(id, 0, const_cast<COLORMAP*>(map), mapSize)) return {};
  return pictureOf((HBITMAP)bitmap.GetSafeHandle());
}

struct MappedCase {
  UINT id;
  const char* name;
  bool recoloured;  // whether the bitmap has a colour table for the map to change
  // A bitmap with the same picture stored the other way up, whose pixels these must be: of a
  // bitmap stored top row first, Wine's CreateMappedBitmap draws the first row only.
  UINT sameAs = 0;
};

void PrintTo(const MappedCase& bitmap, std::ostream* out) { *out << bitmap.name; }

class MappedBitmap : public testing::TestWithParam<MappedCase> {};

// Grey appears twice in the colour tables: both entries change. Black is named by the second
// map entry only; the first entry naming a colour wins.
const COLORMAP kMap[] = {{kGrey, kMarker}, {kBlack, kOtherMarker}, {kGrey, kBlack}};

TEST_P(MappedBitmap, GivesTheSystemsPixelsInABitmapOfItsSize) {
  const Picture expected = GetParam().sameAs ? libraryPicture(GetParam().sameAs, kMap, 3)
                                             : systemPicture(GetParam().id, kMap, 3);
  ASSERT_FALSE(expected.pixels.empty()) << "the system could not map the bitmap";
  const Picture made = libraryPicture(GetParam().id, kMap, 3);
  ASSERT_FALSE(made.pixels.empty()) << "LoadMappedBitmap failed";
  EXPECT_EQ(made.width, expected.width);
  EXPECT_EQ(made.height, expected.height);
  EXPECT_EQ(made.bitsPerPixel, expected.bitsPerPixel);
  ASSERT_EQ(made.pixels.size(), expected.pixels.size());
  for (size_t i = 0; i < made.pixels.size(); ++i)
    ASSERT_EQ(made.pixels[i], expected.pixels[i])
        << "pixel " << i % made.width << ", " << i / made.width;
}

TEST_P(MappedBitmap, RecoloursOnlyThroughTheColourTable) {
  const Picture made = libraryPicture(GetParam().id, kMap, 3);
  ASSERT_FALSE(made.pixels.empty());
  int grey = 0, marker = 0, otherMarker = 0;
  for (COLORREF pixel : made.pixels) {
    grey += pixel == kGrey;
    marker += pixel == kMarker;
    otherMarker += pixel == kOtherMarker;
  }
  if (GetParam().recoloured) {
    EXPECT_EQ(grey, 0) << "a grey entry was left as it was";
    EXPECT_GT(marker, 0);
    EXPECT_GT(otherMarker, 0);
  } else {
    EXPECT_GT(grey, 0) << "a bitmap without a colour table was recoloured";
    EXPECT_EQ(marker, 0);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Kinds, MappedBitmap, testing::Values(
    MappedCase{IDB_MAPPED_1BIT, "1 bit", true},
    MappedCase{IDB_MAPPED_4BIT, "4 bits", true},
    MappedCase{IDB_MAPPED_8BIT, "8 bits", true},
    MappedCase{IDB_MAPPED_8BIT_SHORT_TABLE, "8 bits, short table", true},
    MappedCase{IDB_MAPPED_8BIT_TOP_DOWN, "8 bits, top row first", true, IDB_MAPPED_8BIT},
    MappedCase{IDB_MAPPED_24BIT, "24 bits", false}));
// clang-format on

TEST(MappedBitmapLoading, FailsForAMissingBitmap) {
  CResourceScope scope(GetModuleHandleW(nullptr));
  CBitmap bitmap;
  EXPECT_FALSE(bitmap.LoadMappedBitmap(4999, 0, const_cast<COLORMAP*>(kMap), 3));
  EXPECT_EQ(bitmap.GetSafeHandle(), nullptr);
}

}  // namespace
