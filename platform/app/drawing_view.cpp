// The drawing view's window: painting (into a memory bitmap, then onto the screen in one
// go), the rubber band, picks, right clicks, the wheel, panning, and ZOOM's requests.
#include "drawing_view.h"
#include "zvdb_services.h"
#include <windowsx.h>
#include <cmath>
#include "drawing_painter.h"
#include "zvcore_interactive_input.h"
#include "rubber_band.h"
#include "window_class.h"
#include "zvcore_host.h"
#include "zvcore_selection.h"
#include "zvdb.h"

namespace {

const wchar_t kViewClass[] = L"ZvDrawingView";
// One notch of the wheel scales by this much.
constexpr double kWheelStep = 1.25;

// ZOOM asks the view under this name (see the core's ZOOM command): LPARAM null for the
// drawing's extents, else it points to a window (min x, min y, max x, max y); the answer
// 1 says the view fitted it.
UINT zoomMessage() {
  static const UINT message = RegisterWindowMessageW(L"ZvDrawingViewZoom");
  return message;
}

// The extents of the working drawing, or its limits when it has no entities.
DrawingBox drawingBox() {
  const ZvDbDatabase* database = zvdbHostApplicationServices()->workingDatabase();
  if (!database) return {0, 0, 12, 9};
  ZvGePoint3d min, max;
  if (database->extents(min, max)) return {min.x, min.y, max.x, max.y};
  return {database->limmin().x, database->limmin().y, database->limmax().x, database->limmax().y};
}

unsigned long long workingSerial() {
  const ZvDbDatabase* database = zvdbHostApplicationServices()->workingDatabase();
  return database ? database->serial() : 0;
}

}  // namespace

bool DrawingView::create(HWND parent) {
  static const bool registered = registerWindowClass(kViewClass, windowProc, IDC_CROSS, nullptr);
  if (!registered) return false;
  // A prompt that starts or stops waiting brings or takes away its band.
  input_.setWaitListener([this] {
    if (window_) InvalidateRect(window_, nullptr, FALSE);
  });
  window_ = CreateWindowExW(WS_EX_CLIENTEDGE, kViewClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0,
                            parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kViewId)),
                            GetModuleHandleW(nullptr), this);
  return ZV_CHECK_WIN32(window_);
}

DrawingView::~DrawingView() { input_.setWaitListener(nullptr); }

// While the host changes many objects at once it switches the per-change repaint off and
// repaints once afterwards.
void DrawingView::drawingMayHaveChanged() {
  if (!zvdbHostApplicationServices()->redrawOnChange()) return;
  if (fitted_ && workingSerial() != fittedSerial_) fitDrawing();
  if (window_) InvalidateRect(window_, nullptr, FALSE);
}

void DrawingView::fitDrawing() {
  fitted_ = true;
  fittedSerial_ = workingSerial();
  view_.fit(drawingBox());
  viewChanged();
}

// The core follows the view: VIEWCTR and the apertures in drawing units.
void DrawingView::viewChanged() {
  zvcoreSetViewCenter(view_.centreX(), view_.centreY());
  zvcoreSetPickAperture(kPickAperturePixels / view_.scale());
  zvcoreSetSnapAperture(kSnapAperturePixels / view_.scale());
  InvalidateRect(window_, nullptr, FALSE);
}

void DrawingView::onSize(int width, int height) {
  view_.setArea(width, height);
  // The first size is the first chance to fit; later ones keep centre and scale.
  if (!fitted_ && view_.hasArea()) {
    fitDrawing();
  } else {
    viewChanged();
  }
}

void DrawingView::paint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window_, &ps);
  RECT area;
  GetClientRect(window_, &area);
  HDC memory = CreateCompatibleDC(dc);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, area.right, area.bottom);
  if (ZV_CHECK_WIN32(memory && bitmap)) {
    HGDIOBJ previous = SelectObject(memory, bitmap);
    paintDrawing(memory, area, view_);
    paintBand(memory);
    BitBlt(dc, 0, 0, area.right, area.bottom, memory, 0, 0, SRCCOPY);
    SelectObject(memory, previous);
  }
  if (bitmap) DeleteObject(bitmap);
  if (memory) DeleteDC(memory);
  EndPaint(window_, &ps);
}

bool DrawingView::showsBand() const {
  return input_.waiting() && input_.request().band != ZvInputRequest::NoBand;
}

// The band goes to where the cursor is now, while it is over the view.
void DrawingView::paintBand(HDC dc) const {
  POINT cursor;
  RECT area;
  if (!showsBand() || !GetCursorPos(&cursor) || WindowFromPoint(cursor) != window_) return;
  ScreenToClient(window_, &cursor);
  GetClientRect(window_, &area);
  if (PtInRect(&area, cursor)) paintRubberBand(dc, view_, input_.request(), cursor);
}

void DrawingView::onMouseMove(LPARAM lParam) {
  if (panning_) pan(lParam);
  if (!showsBand()) return;
  if (!trackingLeave_) {
    TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, window_, 0};
    trackingLeave_ = TrackMouseEvent(&track) != FALSE;
  }
  InvalidateRect(window_, nullptr, FALSE);
}

void DrawingView::deliverPick(LPARAM lParam) {
  ZvInputEvent pick;
  pick.kind = ZvInputEvent::Point;
  pick.origin = ZvInputEvent::Pick;
  view_.toDrawing(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, pick.point);
  input_.deliver(pick);
}

void DrawingView::onWheel(WPARAM wParam, LPARAM lParam) {
  POINT cursor{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  ScreenToClient(window_, &cursor);
  view_.zoomAbout(cursor,
                  std::pow(kWheelStep, GET_WHEEL_DELTA_WPARAM(wParam) / double(WHEEL_DELTA)));
  viewChanged();
}

void DrawingView::pan(LPARAM lParam) {
  const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  view_.pan(at.x - panFrom_.x, at.y - panFrom_.y);
  panFrom_ = at;
  viewChanged();
}

LRESULT DrawingView::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      paint();
      return 0;
    case WM_SIZE:
      onSize(LOWORD(lParam), HIWORD(lParam));
      return 0;
    case WM_LBUTTONUP:
      deliverPick(lParam);
      return 0;
    case WM_RBUTTONUP: {
      ZvInputEvent click;
      click.kind = ZvInputEvent::RightClick;
      click.origin = ZvInputEvent::Pick;
      input_.deliver(click);
      return 0;
    }
    case WM_MBUTTONDOWN:
      panning_ = true;
      panFrom_ = POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      SetCapture(window_);
      return 0;
    case WM_MOUSEMOVE:
      onMouseMove(lParam);
      return 0;
    case WM_MOUSELEAVE:
      trackingLeave_ = false;
      if (showsBand()) InvalidateRect(window_, nullptr, FALSE);
      return 0;
    case WM_MBUTTONUP:
      ReleaseCapture();
      return 0;
    case WM_CAPTURECHANGED:
      panning_ = false;
      return 0;
    case WM_MOUSEWHEEL:
      onWheel(wParam, lParam);
      return 0;
    default:
      break;
  }
  if (message == zoomMessage()) {
    const auto* window = reinterpret_cast<const double*>(lParam);
    view_.fit(window ? DrawingBox{window[0], window[1], window[2], window[3]} : drawingBox());
    viewChanged();
    return 1;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT CALLBACK DrawingView::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  DrawingView* self = windowOwner<DrawingView>(window, message, lParam);
  if (self && message == WM_NCCREATE) self->window_ = window;
  return self ? self->handle(message, wParam, lParam)
              : DefWindowProcW(window, message, wParam, lParam);
}
