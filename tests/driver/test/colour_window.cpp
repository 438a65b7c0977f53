// A window painted with known colours, through WM_PAINT and WM_PRINTCLIENT alike.
#include "colour_window.h"

namespace zvtest::testing_support {
namespace {

// Paints a fixed picture and states the same picture as a function of the coordinates, so that a
// capture can be compared pixel by pixel. colourProc sends both painting messages through paint,
// while expectedColour repeats its geometry; a change to one needs the same change in the other.
constexpr RECT kGreenSquare{5, 5, 15, 15};

void fill(HDC dc, RECT area, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &area, brush);
  DeleteObject(brush);
}

void paint(HDC dc) {
  fill(dc, {0, 0, kColourWidth / 2, kColourHeight}, RGB(255, 0, 0));
  fill(dc, {kColourWidth / 2, 0, kColourWidth, kColourHeight}, RGB(0, 0, 255));
  // Drawn last because it lies on the red half. FillRect leaves out the right and bottom edges, so
  // the square covers 5 to 14 both ways, just as PtInRect counts it.
  fill(dc, kGreenSquare, RGB(0, 255, 0));
}

LRESULT CALLBACK colourProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      paint(BeginPaint(window, &ps));
      EndPaint(window, &ps);
      return 0;
    }
    case WM_PRINTCLIENT:
      paint(reinterpret_cast<HDC>(wParam));
      return 0;
    case WM_ERASEBKGND:
      return 1;  // paint covers everything
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

const wchar_t* colourClass() {
  // The class is registered on the first call only, and later windows reuse the atom in place of
  // the class name.
  static const ATOM atom = [] {
    WNDCLASSW wc{};
    wc.lpfnWndProc = colourProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"ZvTestColours";
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    return RegisterClassW(&wc);
  }();
  return reinterpret_cast<const wchar_t*>(static_cast<ULONG_PTR>(atom));
}

}  // namespace

COLORREF expectedColour(int x, int y) {
  POINT p{x, y};
  if (PtInRect(&kGreenSquare, p)) return RGB(0, 255, 0);
  return x < kColourWidth / 2 ? RGB(255, 0, 0) : RGB(0, 0, 255);
}

HWND createColourWindow(POINT topLeft) {
  return CreateWindowExW(0, colourClass(), L"Colours", WS_POPUP | WS_VISIBLE, topLeft.x, topLeft.y,
                         kColourWidth, kColourHeight, nullptr, nullptr, GetModuleHandleW(nullptr),
                         nullptr);
}

}  // namespace zvtest::testing_support
