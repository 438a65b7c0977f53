// The help viewer: one modeless window at the right edge of the screen that shows a topic
// (its title in the caption and on a line of its own, then its text), and stays out of
// the way of the dialog that asked: it is shown without taking the focus.
#include "help_viewer.h"
#include <windows.h>
#include <string>
#include "help_file.h"
#include "window_class.h"
#include "zvcore_host.h"
#include "zvfull_path.h"

namespace {

constexpr int kWidth = 420;
constexpr int kHeight = 360;
constexpr int kMargin = 8;
const wchar_t kViewerName[] = L"zvcad Help";

class HelpViewerWindow {
 public:
  ~HelpViewerWindow() {
    if (titleFont_) DeleteObject(titleFont_);
  }
  bool show(const std::wstring& caption, const std::wstring& title, const std::wstring& text) {
    if (!window_ && !create()) return false;
    SetWindowTextW(window_, caption.c_str());
    SetWindowTextW(title_, title.c_str());
    SetWindowTextW(text_, text.c_str());
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    return true;
  }

 private:
  static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = windowOwner<HelpViewerWindow>(window, message, lParam);
    if (self && message == WM_SIZE) {
      self->layout(LOWORD(lParam), HIWORD(lParam));
      return 0;
    }
    // The read-only text and the title on the window's colour, as a page of help reads.
    if (message == WM_CTLCOLORSTATIC) {
      SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOW));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    }
    // Closed by the user: the next request makes a new window.
    if (self && message == WM_NCDESTROY) self->window_ = self->title_ = self->text_ = nullptr;
    return DefWindowProcW(window, message, wParam, lParam);
  }

  bool create() {
    static const bool registered = registerWindowClass(kHelpViewerClass, windowProc, IDC_ARROW,
                                                       reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    if (!registered) return false;
    const RECT place = placeAtRightOfWorkArea();
    window_ =
        CreateWindowExW(WS_EX_TOOLWINDOW, kHelpViewerClass, kViewerName, WS_OVERLAPPEDWINDOW,
                        place.left, place.top, place.right - place.left, place.bottom - place.top,
                        kytw_morvMainWnd(), nullptr, GetModuleHandleW(nullptr), this);
    if (!ZV_CHECK_WIN32(window_)) return false;
    title_ = makeChild(L"STATIC", SS_LEFT | SS_NOPREFIX | SS_ENDELLIPSIS, kHelpViewerTitleId);
    text_ = makeChild(L"EDIT", ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL,
                      kHelpViewerTextId);
    if (!title_ || !text_) {
      DestroyWindow(window_);  // half a viewer is none
      return false;
    }
    SendMessageW(title_, WM_SETFONT, reinterpret_cast<WPARAM>(titleFont()), FALSE);
    SendMessageW(text_, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                 FALSE);
    RECT client;
    GetClientRect(window_, &client);
    layout(client.right, client.bottom);
    return true;
  }

  HWND makeChild(const wchar_t* cls, DWORD style, int id) {
    HWND child = CreateWindowExW(0, cls, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, window_,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 GetModuleHandleW(nullptr), nullptr);
    ZV_CHECK_WIN32(child);
    return child;
  }

  // The top right of the work area of the main window's screen, clear of the dialogs that
  // are centred on the main window.
  static RECT placeAtRightOfWorkArea() {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    RECT area{0, 0, kWidth, kHeight};
    if (GetMonitorInfoW(MonitorFromWindow(kytw_morvMainWnd(), MONITOR_DEFAULTTOPRIMARY),
                        &monitor)) {
      area = monitor.rcWork;
    }
    const LONG left = area.right - kWidth > area.left ? area.right - kWidth : area.left;
    return RECT{left, area.top, left + kWidth, area.top + kHeight};
  }

  // The dialog font, bold and a third larger.
  HFONT titleFont() {
    if (titleFont_) return titleFont_;
    LOGFONTW font{};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(font), &font);
    font.lfHeight = font.lfHeight * 4 / 3;
    font.lfWeight = FW_BOLD;
    titleFont_ = CreateFontIndirectW(&font);
    return titleFont_;
  }

  int titleHeight() const {
    LOGFONTW font{};
    GetObjectW(titleFont_ ? titleFont_ : GetStockObject(DEFAULT_GUI_FONT), sizeof(font), &font);
    return (font.lfHeight < 0 ? -font.lfHeight : font.lfHeight) + kMargin;
  }

  void layout(int width, int height) {
    if (!title_ || !text_) return;
    const int titleBottom = kMargin + titleHeight();
    MoveWindow(title_, kMargin, kMargin, width - 2 * kMargin, titleBottom - kMargin, TRUE);
    MoveWindow(text_, kMargin, titleBottom + kMargin / 2, width - 2 * kMargin,
               height - titleBottom - kMargin, TRUE);
  }

  HWND window_ = nullptr;
  HWND title_ = nullptr;
  HWND text_ = nullptr;
  HFONT titleFont_ = nullptr;
};

HelpViewerWindow& viewerWindow() {
  static HelpViewerWindow window;
  return window;
}

// Never through the current folder: a name is looked for in the application's folder.
std::wstring helpFilePath(const wchar_t* helpFile) {
  const std::wstring name = helpFile && *helpFile ? helpFile : kApplicationHelpFile;
  return zvIsFullPath(name.c_str()) ? name : zvcoreApplicationFolder() + L"\\" + name;
}

bool showProblem(const std::wstring& title, const std::wstring& problem, const wchar_t* topic) {
  zvcoreReportProblem(problem.c_str());
  viewerWindow().show(kViewerName, title, problem + L"\r\n\r\nTopic asked for: " + topic);
  return false;
}

bool showTopic(const wchar_t* helpFile, const wchar_t* topic,
               int /*command: every request shows the topic*/) {
  const std::wstring path = helpFilePath(helpFile);
  HelpFile file;
  if (!file.load(path)) return showProblem(L"Help is not available", file.problem(), topic);
  const HelpTopic* found = file.find(topic);
  if (!found) {
    return showProblem(L"Help topic not found",
                       L"The help file \"" + path + L"\" has no topic \"" + topic + L"\".", topic);
  }
  return viewerWindow().show(found->title + L" - " + kViewerName, found->title, found->text);
}

}  // namespace

void installHelpViewer() { zvcoreSetHelpViewer(showTopic); }
