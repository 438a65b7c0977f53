// The window that hosts the preview pane in the pane's tests and benchmark.
#include "preview_host.h"

#include <stdexcept>

#include "host_window.h"
#include "preview_redraw.h"
#include "zvtest/capture.h"

namespace preview_test {

namespace {

constexpr wchar_t kHostClass[] = L"ZvPreviewTestHost";
constexpr int kPaneControlId = 1003;

}  // namespace

PreviewHost::PreviewHost(int paneWidth, int paneHeight, COLORREF background)
    : background_(CreateSolidBrush(background)) {
  const SIZE size{paneWidth, paneHeight};
  // The window comes first because the button is made as its child, and passing this lets
  // windowProc find the host again through hostOf.
  window_ =
      createHostWindow(kHostClass, &PreviewHost::windowProc, L"Preview pane test", size, this);
  createHostedButton(window_, kPaneControlId, L"", WS_DISABLED | BS_OWNERDRAW, size);
  if (!pane.SubclassDlgItem(kPaneControlId, CWnd::FromHandle(window_)))
    throw std::runtime_error("the pane did not subclass its button");
  // The button had its size before the pane subclassed it, so the creation messages passed the
  // pane by and its sizes have to be worked out here.
  pane.UpdateSizes();
  ShowWindow(window_, SW_SHOWNOACTIVATE);
  UpdateWindow(window_);
}

PreviewHost::~PreviewHost() {
  // The brush goes last, because windowProc hands it out for as long as the window exists.
  DestroyWindow(window_);
  DeleteObject(background_);
}

zvtest::Image PreviewHost::redrawAndCapture() {
  zvarray::requestPreviewRedraw(pane);
  return zvtest::captureClient(pane.GetSafeHwnd());
}

LRESULT CALLBACK PreviewHost::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // While hostOf yields null the message takes the default path, so no member is touched without a
  // host.
  auto* host = hostOf<PreviewHost>(window, message, lParam);
  if (host && message == WM_CTLCOLORDLG) {
    host->lastColourRequestTarget_ = reinterpret_cast<HWND>(lParam);
    return reinterpret_cast<LRESULT>(host->background_);
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace preview_test
