// A host for the module inside the test process.
#include "module_host.h"

#include "zvcore_commands.h"
#include "zvcore_host.h"
#include "zvcore_rx.h"
#include "zvdb_services.h"
#include "zvtest/controls.h"
#include "zvtest/window_class.h"

// The module finds the toolbar entry in the process's executable, as in the application.
extern "C" __declspec(dllexport) int ToolbarPlgComm(int command, int state, void* data) {
  // Recording the call lets the tests count what the module sends to the toolbar.
  return zvcoreRecordToolbarCall(command, state, data);
}

namespace zvtest {

namespace {

LRESULT CALLBACK mainWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

HWND createMainWindow() {
  registerWindowClass(L"ZvTestMainWindow", mainWindowProc);
  HWND window = CreateWindowExW(0, L"ZvTestMainWindow", L"Test host", WS_OVERLAPPEDWINDOW, 40, 40,
                                900, 700, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  ShowWindow(window, SW_SHOW);
  // Paints at once, without waiting for a message loop to run.
  UpdateWindow(window);
  return window;
}

}  // namespace

std::wstring descendantTexts(HWND window) {
  std::wstring texts;
  // EnumChildWindows visits children of children too, so the texts inside nested pages are
  // included. A lambda used as its callback cannot capture, so the string's address goes through
  // the LPARAM.
  EnumChildWindows(
      window,
      [](HWND child, LPARAM param) -> BOOL {
        *reinterpret_cast<std::wstring*>(param) += zvtest::windowText(child) + L"\n";
        // FALSE would stop the walk at the first child.
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&texts));
  return texts;
}

void ModuleHostTest::SetUp() {
  // Clears the host first, so that nothing from an earlier test meets the new window.
  zvcoreResetHost();
  mainWindow_ = createMainWindow();
  zvcoreSetMainWindow(mainWindow_);
}

void ModuleHostTest::TearDown() {
  zvcoreResetHost();
  // The host forgets the window before it is destroyed and so never holds a dead handle.
  zvcoreSetMainWindow(nullptr);
  DestroyWindow(mainWindow_);
}

bool ModuleHostTest::loadModule(const wchar_t* path) { return zvrxLoadModule(path, true, false); }

bool ModuleHostTest::unloadModule(const wchar_t* path) { return zvrxUnloadModule(path, true); }

int ModuleHostTest::typeLine(const wchar_t* line) { return zvcoreRunTypedLine(line); }

}  // namespace zvtest
