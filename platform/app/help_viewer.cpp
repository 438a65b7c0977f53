// The help viewer: no help files ship yet, so one window shows which file and topic the
// caller asked for, and stays out of the way of the dialog that asked (it is modeless).
#include "help_viewer.h"
#include <windows.h>
#include <string>
#include "window_class.h"
#include "zvcore_host.h"

namespace {

const wchar_t kViewerClass[] = L"ZvHelpViewer";
constexpr int kTextId = 1;
HWND viewer = nullptr;

LRESULT CALLBACK viewerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SIZE) {
    MoveWindow(GetDlgItem(window, kTextId), 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

HWND makeViewer() {
  static const bool registered =
      registerWindowClass(kViewerClass, viewerProc, IDC_ARROW, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
  if (!registered) return nullptr;
  HWND window = CreateWindowExW(WS_EX_TOOLWINDOW, kViewerClass, L"zvcad Help", WS_OVERLAPPEDWINDOW,
                                CW_USEDEFAULT, CW_USEDEFAULT, 420, 160, kytw_morvMainWnd(), nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  if (!ZV_CHECK_WIN32(window)) return nullptr;
  HWND text = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_READONLY, 0, 0, 0, 0,
                              window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kTextId)),
                              GetModuleHandleW(nullptr), nullptr);
  ZV_CHECK_WIN32(text);
  RECT client;
  GetClientRect(window, &client);
  MoveWindow(text, 0, 0, client.right, client.bottom, FALSE);
  return window;
}

bool showTopic(const wchar_t* helpFile, const wchar_t* topic, int command) {
  if (!viewer || !IsWindow(viewer)) viewer = makeViewer();
  if (!viewer) return false;
  const std::wstring text = std::wstring(L"Help file: ") + helpFile + L"\r\nTopic: " + topic +
                            L"\r\nRequest: " + std::to_wstring(command);
  SetDlgItemTextW(viewer, kTextId, text.c_str());
  SetWindowTextW(viewer, (std::wstring(L"zvcad Help - ") + topic).c_str());
  ShowWindow(viewer, SW_SHOWNOACTIVATE);
  return true;
}

}  // namespace

void installHelpViewer() { zvcoreSetHelpViewer(showTopic); }
