// GDI wrappers and memory DCs delete their handles when they go out of scope; selection
// hands back the previous object.
#include "afxwin.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <iterator>
#include <vector>

namespace {
DWORD gdiObjectCount() { return GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS); }

TEST(GdiWrappers, DeleteTheirHandlesWhenTheyGoOutOfScope) {
  DWORD countBefore = gdiObjectCount();
  // Raw handles are copied out of the wrappers, so they can still be queried once the wrappers are
  // gone.
  std::vector<HGDIOBJ> handles;
  HDC memoryDc = nullptr;
  {
    CPen pen(PS_SOLID, 2, RGB(1, 2, 3));
    CBrush brush(RGB(4, 5, 6));
    CRgn region;
    ASSERT_TRUE(region.CreateRectRgn(0, 0, 10, 10));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(8, 8, 1, 32, nullptr));
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    memoryDc = dc.m_hDC;
    handles = {pen.m_hObject, brush.m_hObject, region.m_hObject, bitmap.m_hObject};
    for (HGDIOBJ handle : handles) ASSERT_NE(GetObjectType(handle), 0u);
    CBitmap* previousBitmap = dc.SelectObject(&bitmap);
    // SelectObject returns the object it displaces, here the new DC's default pen, which is needed
    // to restore it.
    CPen* previousPen = dc.SelectObject(&pen);
    ASSERT_NE(previousPen, nullptr);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), pen.m_hObject);
    dc.SelectObject(previousPen);
    dc.SelectObject(previousBitmap);
    // BLACK_PEN is the pen a new memory DC starts with, so finding it again shows that the earlier
    // selection was restored.
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), GetStockObject(BLACK_PEN));
    // Wine answers 0 here (no per-process count); Windows counts the objects.
    if (countBefore != 0) {
      // Five objects were made: the pen, brush, region, bitmap and memory DC.
      EXPECT_GE(gdiObjectCount(), countBefore + 5);
    }
  }
  // GetObjectType gives 0 for a handle that no longer names a GDI object.
  for (HGDIOBJ handle : handles)
    EXPECT_EQ(GetObjectType(handle), 0u) << "handle " << handle << " still alive";
  EXPECT_EQ(GetObjectType(memoryDc), 0u) << "memory DC still alive";
  EXPECT_EQ(gdiObjectCount(), countBefore);
}

TEST(GdiWrappers, DeleteObjectReleasesEarlyAndDetachHandsOwnershipBack) {
  CBrush brush(RGB(9, 9, 9));
  HGDIOBJ first = brush.m_hObject;
  // The wrapper drops its handle along with the object, so its destructor has nothing to delete a
  // second time.
  EXPECT_TRUE(brush.DeleteObject());
  EXPECT_EQ(brush.m_hObject, nullptr);
  EXPECT_EQ(GetObjectType(first), 0u);
  HGDIOBJ kept = nullptr;
  {
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    // After Detach the pen's destructor no longer deletes the handle, which outlives the block and
    // is the test's own to delete.
    kept = pen.Detach();
  }
  EXPECT_EQ(GetObjectType(kept), (DWORD)OBJ_PEN);
  DeleteObject(kept);
}

TEST(GdiWrappers, TemporaryWrappersNeverDeleteWhatTheyWrap) {
  HBRUSH owned = CreateSolidBrush(RGB(7, 7, 7));
  CBrush* temporary = CBrush::FromHandle(owned);
  // Asking twice for one handle gives the same temporary wrapper while the map holds it.
  EXPECT_EQ(temporary, CBrush::FromHandle(owned));
  // Emptying the map discards the wrapper but must leave the brush alive, since the test created
  // it and still owns it.
  CGdiObject::DeleteTempMap();
  EXPECT_EQ(GetObjectType(owned), (DWORD)OBJ_BRUSH);
  DeleteObject(owned);
  CGdiObject::DeleteTempMap();
}
TEST(GdiWrappers, TopDownDibSectionHoldsThePixelsWrittenTopRowFirst) {
  // 0x00RRGGBB (bytes blue, green, red, unused): the first row, then the second.
  const DWORD written[] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0x00102030, 0x00C0C0C0, 0x00000000};
  // COLORREF keeps red in the low byte, while the pixels keep it in the third. The written
  // 0x00FF0000 is therefore read back as RGB(255, 0, 0).
  const COLORREF expected[] = {RGB(255, 0, 0),        RGB(0, 255, 0),     RGB(0, 0, 255),
                               RGB(0x10, 0x20, 0x30), RGB(192, 192, 192), RGB(0, 0, 0)};
  CBitmap bitmap;
  DWORD* pixels = nullptr;
  ASSERT_TRUE(bitmap.CreateTopDownDIBSection(3, 2, &pixels));
  ASSERT_NE(pixels, nullptr);
  // One straight copy fills both rows: at 32 bits a pixel, a row of 3 takes 12 bytes and needs no
  // padding.
  std::copy(std::begin(written), std::end(written), pixels);
  BITMAP info = {};
  ASSERT_TRUE(bitmap.GetBitmap(&info));
  EXPECT_EQ(info.bmWidth, 3);
  EXPECT_EQ(info.bmHeight, 2);
  EXPECT_EQ(info.bmBitsPixel, 32);
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  CBitmap* previous = dc.SelectObject(&bitmap);
  // Index i stands for column i % 3 of row i / 3. Pixel 4 is (1, 1), the light grey; with the rows
  // stored bottom up it would be read from the other row.
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(dc.GetPixel(i % 3, i / 3), expected[i]) << "pixel " << i % 3 << ", " << i / 3;
  dc.SelectObject(previous);
}
}  // namespace
