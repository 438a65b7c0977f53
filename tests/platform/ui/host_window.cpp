// The stand-in main window and the dialog that hands the screen to the editor.
#include "host_window.h"
#include "zvcore_host.h"

// Supplies a main window and a dialog that gives way to it. The window is registered with the host
// for its lifetime, and its procedure counts left presses in a static counter. F5 in the dialog
// posts a message whose handler steps aside, pumps messages until that counter changes and then
// completes the command. On the way the handler stores what it observes in the dialog's members,
// for the test to compare.
std::atomic<int> TestMainWindow::clicks{0};

namespace {
const UINT kPickMessage = WM_APP + 1;

LRESULT CALLBACK mainWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_LBUTTONDOWN) ++TestMainWindow::clicks;
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

const wchar_t* mainWindowClass() {
  // The class is registered on the first call only. A failed registration stays 0, and the
  // function then returns null on each call.
  static ATOM atom = [] {
    WNDCLASSW cls = {};
    cls.lpfnWndProc = mainWindowProc;
    cls.hInstance = GetModuleHandleW(nullptr);
    cls.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    cls.hCursor = LoadCursorW(nullptr, (LPCWSTR)IDC_ARROW);
    cls.lpszClassName = L"ZvUiTestMain";
    return RegisterClassW(&cls);
  }();
  return atom ? L"ZvUiTestMain" : nullptr;
}

// The editor's input loop: runs until the main window is clicked (or the test ends).
void waitForClickInMainWindow() {
  // Only a change from this value ends the loop, so clicks from earlier tests do not count.
  int before = TestMainWindow::clicks;
  MSG msg;
  while (TestMainWindow::clicks == before) {
    BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got <= 0) {
      // WM_QUIT is meant for the outer loop as well, so it is posted again with its exit code. An
      // error, -1, just ends the wait.
      if (got == 0) PostQuitMessage((int)msg.wParam);
      return;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}
}  // namespace

TestMainWindow::TestMainWindow() {
  m_hwnd =
      CreateWindowExW(0, mainWindowClass(), L"Test main window", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                      0, 0, 640, 480, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  zvcoreSetMainWindow(m_hwnd);
}

TestMainWindow::~TestMainWindow() {
  // Unregistered first, so that the host does not hold the handle of a destroyed window.
  zvcoreSetMainWindow(nullptr);
  DestroyWindow(m_hwnd);
}

BEGIN_MESSAGE_MAP(CEditorHandOverDialog, CZvUiDialog)
  ON_MESSAGE(kPickMessage, OnPick)  // LRESULT OnPick(WPARAM, LPARAM)
END_MESSAGE_MAP()

CEditorHandOverDialog::CEditorHandOverDialog(CWnd* parent) : CZvUiDialog(IDD_HOST_DIALOG, parent) {}

BOOL CEditorHandOverDialog::OnInitDialog() {
  SetDialogName(L"HostDialog");
  SetDialogHelpTag(L"HostDialogHelp");
  SetContextHelpPrefix(L"ARRY");
  return CZvUiDialog::OnInitDialog();
}

BOOL CEditorHandOverDialog::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_F5) {
    // Posting lets PreTranslateMessage return before the nested loop starts, and TRUE keeps the
    // key from further handling.
    PostMessage(kPickMessage);
    return TRUE;
  }
  return CZvUiDialog::PreTranslateMessage(msg);
}

LRESULT CEditorHandOverDialog::OnPick(WPARAM, LPARAM) {
  safeParentDuringRun = KwUiGetSafeParentHwnd();
  HWND main = kytw_morvMainWnd();
  if (!BeginEditorCommand()) return 0;
  visibleWhileAside = IsWindowVisible() != FALSE;
  mainEnabledWhileAside = ::IsWindowEnabled(main) != FALSE;
  handedOver = true;
  waitForClickInMainWindow();
  CompleteEditorCommand(TRUE);
  mainEnabledAfterwards = ::IsWindowEnabled(main) != FALSE;
  return 0;
}
