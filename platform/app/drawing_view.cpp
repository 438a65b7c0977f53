// The drawing view: paints the drawing limits and hands left and right clicks to a
// waiting prompt as picks and right clicks.
#include "drawing_view.h"
#include <windowsx.h>
#include <algorithm>
#include "interactive_input.h"
#include "window_class.h"
#include "zvcore_host.h"
#include "zvcore_variables.h"

namespace {

const wchar_t kViewClass[] = L"ZvDrawingView";
// The limits fill this share of the view, leaving a margin around them.
constexpr double kFill = 0.9;

void readPoint(const wchar_t* name, double point[3]) {
  resbuf value{};
  if (zvedGetVar(name, &value) == ZV_NORMAL) std::copy(value.value.point, value.value.point + 3, point);
}

}  // namespace

bool DrawingView::create(HWND parent) {
  static const bool registered = registerWindowClass(kViewClass, windowProc, IDC_CROSS, nullptr);
  if (!registered) return false;
  window_ = CreateWindowExW(WS_EX_CLIENTEDGE, kViewClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, parent,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kViewId)),
                            GetModuleHandleW(nullptr), this);
  return ZV_CHECK_WIN32(window_);
}

DrawingView::Geometry DrawingView::geometry() const {
  Geometry g{{}, {6, 4.5, 0}, {0, 0, 0}, {12, 9, 0}, 1.0};
  GetClientRect(window_, &g.area);
  readPoint(L"VIEWCTR", g.centre);
  readPoint(L"LIMMIN", g.low);
  readPoint(L"LIMMAX", g.high);
  const double width = std::max(g.high[0] - g.low[0], 1e-9), height = std::max(g.high[1] - g.low[1], 1e-9);
  g.scale = std::max(kFill * std::min(g.area.right / width, g.area.bottom / height), 1e-9);
  return g;
}

void DrawingView::toDrawing(POINT client, double point[3]) const {
  const Geometry g = geometry();
  point[0] = g.centre[0] + (client.x - g.area.right / 2.0) / g.scale;
  point[1] = g.centre[1] - (client.y - g.area.bottom / 2.0) / g.scale;
  point[2] = 0.0;
}

void DrawingView::paint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window_, &ps);
  const Geometry g = geometry();
  FillRect(dc, &g.area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  const RECT limits = {g.x(g.low[0]), g.y(g.high[1]), g.x(g.high[0]), g.y(g.low[1])};
  FrameRect(dc, &limits, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
  EndPaint(window_, &ps);
}

LRESULT CALLBACK DrawingView::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  DrawingView* self = windowOwner<DrawingView>(window, message, lParam);
  if (self && message == WM_NCCREATE) self->window_ = window;
  if (!self) return DefWindowProcW(window, message, wParam, lParam);
  switch (message) {
    case WM_PAINT: self->paint(); return 0;
    case WM_SIZE: InvalidateRect(window, nullptr, FALSE); return 0;
    case WM_LBUTTONUP: {
      ZvInputEvent pick;
      pick.kind = ZvInputEvent::Point;
      pick.origin = ZvInputEvent::Pick;
      self->toDrawing(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, pick.point);
      self->input_.deliver(pick);
      return 0;
    }
    case WM_RBUTTONUP: {
      ZvInputEvent click;
      click.kind = ZvInputEvent::RightClick;
      click.origin = ZvInputEvent::Pick;
      self->input_.deliver(click);
      return 0;
    }
    default: return DefWindowProcW(window, message, wParam, lParam);
  }
}
