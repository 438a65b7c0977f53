// The main window: lays out the drawing view above the command line and the status bar
// at the bottom, and passes the wheel on to the view under the cursor; closing is left
// to the application, which may have a command running.
#include "main_window.h"
#include <commctrl.h>
#include <windowsx.h>
#include "window_class.h"
#include "zvcore_host.h"

MainWindow::MainWindow(InteractiveInput& input, void (*runTypedLine)(const std::wstring&),
                       void (*onClose)(), void (*onScriptStep)())
    : view_(input),
      commandLine_(input, runTypedLine),
      onClose_(onClose),
      onScriptStep_(onScriptStep) {}

bool MainWindow::create() {
  if (!registerWindowClass(kClassName, windowProc, IDC_ARROW,
                           reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1))) {
    return false;
  }
  window_ = CreateWindowExW(0, kClassName, L"zvcad", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0,
                            1024, 768, nullptr, nullptr, GetModuleHandleW(nullptr), this);
  const bool made =
      ZV_CHECK_WIN32(window_) && view_.create(window_) && commandLine_.create(window_) &&
      ZV_CHECK_WIN32(status_ = CreateWindowExW(
                         0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, window_,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(kStatusId)),
                         GetModuleHandleW(nullptr), nullptr));
  // The size arrived while there were no children to place; the window may be shown
  // before another one comes.
  if (made) layout();
  return made;
}

void MainWindow::showToolbarState(int state) {
  if (!status_) return;
  SetWindowTextW(status_, state == ZV_TOOLBAR_SHOWN ? L"Array editing toolbar: shown"
                                                    : L"Array editing toolbar: hidden");
}

void MainWindow::layout() {
  if (!status_) return;
  SendMessageW(status_, WM_SIZE, 0, 0);
  RECT client, status;
  GetClientRect(window_, &client);
  GetWindowRect(status_, &status);
  const int statusHeight = status.bottom - status.top;
  const int commandBottom = client.bottom - statusHeight;
  const int commandTop = commandBottom - commandLine_.preferredHeight();
  MoveWindow(view_.window(), 0, 0, client.right, commandTop, TRUE);
  commandLine_.layout(RECT{0, commandTop, client.right, commandBottom});
}

LRESULT MainWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      layout();
      return 0;
    case WM_SETFOCUS:
      commandLine_.focusInput();
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE) commandLine_.focusInput();
      return 0;
    case WM_MOUSEWHEEL: {
      const POINT cursor{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      if (WindowFromPoint(cursor) == view_.window()) view_.onWheel(wParam, lParam);
      return 0;
    }
    case WM_CLOSE:
      onClose_();
      return 0;
    case kScriptStep:
      onScriptStep_();
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window_, message, wParam, lParam);
  }
}

LRESULT CALLBACK MainWindow::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  MainWindow* self = windowOwner<MainWindow>(window, message, lParam);
  if (self && message == WM_NCCREATE) self->window_ = window;
  return self ? self->handle(message, wParam, lParam)
              : DefWindowProcW(window, message, wParam, lParam);
}
