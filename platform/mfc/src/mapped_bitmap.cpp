// CBitmap::LoadMappedBitmap: a bitmap resource with entries of its colour table recoloured.
#include <windows.h>

#include <commctrl.h>

#include <cstring>
#include <vector>

#include "afx_gdi.h"
#include "afx_module.h"

namespace {

// A resource bitmap whose colours all come from its colour table, the kind that a colour
// map recolours; anything else is left to the system.
bool isPaletteBitmap(const BITMAPINFOHEADER& header) {
  return header.biSize == sizeof(BITMAPINFOHEADER) && header.biPlanes == 1 &&
         header.biCompression == BI_RGB && header.biBitCount <= 8 && header.biWidth > 0 &&
         header.biHeight != 0;
}

int colourTableSize(const BITMAPINFOHEADER& header) {
  return header.biClrUsed ? (int)header.biClrUsed : 1 << header.biBitCount;
}

// Each entry takes the colour of the first map entry that names it, as CreateMappedBitmap does.
void recolour(RGBQUAD* table, int size, const COLORMAP* map, int mapSize) {
  for (RGBQUAD* entry = table; entry < table + size; ++entry) {
    const COLORREF colour = RGB(entry->rgbRed, entry->rgbGreen, entry->rgbBlue);
    for (const COLORMAP* pair = map; pair < map + mapSize; ++pair) {
      if (pair->from != colour) continue;
      *entry = {GetBValue(pair->to), GetGValue(pair->to), GetRValue(pair->to), 0};
      break;
    }
  }
}

// The same pixels as the system's CreateMappedBitmap, in a 32-bit bitmap, which every display
// draws. The system's function draws through a screen device context, and on Wine making and
// releasing one asks the server about the displays several times for every bitmap.
HBITMAP mappedBitmapOf(const void* resource, DWORD resourceSize, const COLORMAP* map, int mapSize) {
  BITMAPINFOHEADER header;
  if (resourceSize < sizeof header) return nullptr;
  std::memcpy(&header, resource, sizeof header);
  if (!isPaletteBitmap(header)) return nullptr;
  const int tableSize = colourTableSize(header);
  const int height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
  const DWORD rowBytes = ((header.biWidth * header.biBitCount + 31) / 32) * 4;
  const DWORD infoBytes = sizeof header + tableSize * sizeof(RGBQUAD);
  if (tableSize > 256 || resourceSize < infoBytes + rowBytes * height) return nullptr;
  std::vector<unsigned char> info(static_cast<const unsigned char*>(resource),
                                  static_cast<const unsigned char*>(resource) + infoBytes);
  auto* bitmapInfo = reinterpret_cast<BITMAPINFO*>(info.data());
  recolour(bitmapInfo->bmiColors, tableSize, map, mapSize);
  HBITMAP bitmap = ::CreateBitmap(header.biWidth, height, 1, 32, nullptr);
  const void* bits = static_cast<const unsigned char*>(resource) + infoBytes;
  if (bitmap && ::SetDIBits(nullptr, bitmap, 0, height, bits, bitmapInfo, DIB_RGB_COLORS) == height)
    return bitmap;
  if (bitmap) ::DeleteObject(bitmap);
  return nullptr;
}

}  // namespace

BOOL CBitmap::LoadMappedBitmap(UINT id, UINT flags, LPCOLORMAP map, int mapSize) {
  const wchar_t* name = MAKEINTRESOURCEW(id);
  HINSTANCE owner = AfxFindResourceHandle(name, (LPCWSTR)RT_BITMAP);
  if (!owner) return FALSE;
  // Without a map the system's button colours are mapped, and flags ask for more: the
  // system does those.
  if (flags == 0 && map && mapSize > 0) {
    HRSRC found = ::FindResourceW(owner, name, (LPCWSTR)RT_BITMAP);
    HGLOBAL loaded = found ? ::LoadResource(owner, found) : nullptr;
    const void* resource = loaded ? ::LockResource(loaded) : nullptr;
    if (resource) {
      if (HBITMAP bitmap = mappedBitmapOf(resource, ::SizeofResource(owner, found), map, mapSize))
        return Attach(bitmap);
    }
  }
  return Attach(::CreateMappedBitmap(owner, (INT_PTR)id, flags, map, mapSize));
}
