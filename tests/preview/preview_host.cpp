// The window that hosts the preview pane in the pane's tests and benchmark.
#include "preview_host.h"

#include <stdexcept>

#include "preview_redraw.h"
#include "zvtest/capture.h"

namespace preview_test {

namespace {

constexpr wchar_t kHostClass[] = L"ZvPreviewTestHost";
constexpr int kPaneControlId = 1003;
constexpr int kMargin = 8;

void registerHostClass(WNDPROC procedure) {
  WNDCLASSW type = {};
  type.lpfnWndProc = procedure;
  type.hInstance = GetModuleHandleW(nullptr);
  type.lpszClassName = kHostClass;
  type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  RegisterClassW(&type);  // fails harmlessly once the class exists
}

}  // namespace

PreviewHost::PreviewHost(int paneWidth, int paneHeight, COLORREF background)
    : background_(CreateSolidBrush(background)) {
  registerHostClass(&PreviewHost::windowProc);
  // A popup without a frame, so that nothing but the pane and its margin is drawn.
  window_ = CreateWindowExW(0, kHostClass, L"Preview pane test", WS_POPUP | WS_CLIPCHILDREN, 40, 40,
                            paneWidth + 2 * kMargin, paneHeight + 2 * kMargin, nullptr, nullptr,
                            GetModuleHandleW(nullptr), this);
  if (!window_) throw std::runtime_error("the host window was not created");
  CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | WS_DISABLED | BS_OWNERDRAW, kMargin,
                  kMargin, paneWidth, paneHeight, window_,
                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(kPaneControlId)),
                  GetModuleHandleW(nullptr), nullptr);
  if (!pane.SubclassDlgItem(kPaneControlId, CWnd::FromHandle(window_)))
    throw std::runtime_error("the pane did not subclass its button");
  pane.UpdateSizes();
  ShowWindow(window_, SW_SHOWNOACTIVATE);
  UpdateWindow(window_);
}

PreviewHost::~PreviewHost() {
  DestroyWindow(window_);
  DeleteObject(background_);
}

zvtest::Image PreviewHost::redrawAndCapture() {
  zvarray::requestPreviewRedraw(pane);
  return zvtest::captureClient(pane.GetSafeHwnd());
}

LRESULT CALLBACK PreviewHost::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* host = reinterpret_cast<PreviewHost*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (host && message == WM_CTLCOLORDLG) {
    host->lastColourRequestTarget_ = reinterpret_cast<HWND>(lParam);
    return reinterpret_cast<LRESULT>(host->background_);
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace preview_test
