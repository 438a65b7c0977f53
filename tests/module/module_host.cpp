// A host for the module inside the test process.
#include "module_host.h"

#include "zvcore_commands.h"
#include "zvcore_host.h"
#include "zvcore_rx.h"
#include "zvdb_services.h"
#include "zvtest/controls.h"

// The module finds the toolbar entry in the process's executable, as in the application.
extern "C" __declspec(dllexport) int ToolbarPlgComm(int command, int state, void* data) {
  return zvcoreRecordToolbarCall(command, state, data);
}

namespace zvtest {

namespace {

LRESULT CALLBACK mainWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

HWND createMainWindow() {
  WNDCLASSW windowClass = {};
  windowClass.lpfnWndProc = mainWindowProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"ZvTestMainWindow";
  windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  RegisterClassW(&windowClass);
  HWND window = CreateWindowExW(0, L"ZvTestMainWindow", L"Test host", WS_OVERLAPPEDWINDOW, 40, 40,
                                900, 700, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
  return window;
}

}  // namespace

std::wstring applicationFolder() {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder(path, length);
  return folder.substr(0, folder.find_last_of(L"\\/") + 1);
}

std::wstring descendantTexts(HWND window) {
  std::wstring texts;
  EnumChildWindows(
      window,
      [](HWND child, LPARAM param) -> BOOL {
        *reinterpret_cast<std::wstring*>(param) += zvtest::windowText(child) + L"\n";
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&texts));
  return texts;
}

void ModuleHostTest::SetUp() {
  zvcoreResetHost();
  mainWindow_ = createMainWindow();
  zvcoreSetMainWindow(mainWindow_);
}

void ModuleHostTest::TearDown() {
  zvcoreResetHost();
  zvcoreSetMainWindow(nullptr);
  DestroyWindow(mainWindow_);
}

bool ModuleHostTest::loadModule(const wchar_t* path) { return zvrxLoadModule(path, true, false); }

bool ModuleHostTest::unloadModule(const wchar_t* path) { return zvrxUnloadModule(path, true); }

int ModuleHostTest::typeLine(const wchar_t* line) { return zvcoreRunTypedLine(line); }

}  // namespace zvtest
