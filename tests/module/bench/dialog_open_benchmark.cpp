// Benchmark (not a test): time from running ARRAYCLASSIC to the Array dialog's first
// paint, with the module loaded into a host in this process. Prints the median.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "array_dialog_window.h"
#include "zvcore_host.h"
#include "zvcore_rx.h"

extern "C" __declspec(dllexport) int ToolbarPlgComm(int command, int state, void* data) {
  return zvcoreRecordToolbarCall(command, state, data);
}

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point firstPaint;
bool painted = false;

// Sees every message the UI thread takes from its queue, the dialog's WM_PAINT among them;
// the first one stops the clock and closes the dialog.
LRESULT CALLBACK queueHook(int code, WPARAM wParam, LPARAM lParam) {
  const MSG* msg = reinterpret_cast<const MSG*>(lParam);
  if (code >= 0 && wParam == PM_REMOVE && !painted && msg->message == WM_PAINT && isArrayDialog(msg->hwnd)) {
    firstPaint = Clock::now();
    painted = true;
    PostMessageW(msg->hwnd, WM_COMMAND, IDCANCEL, 0);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

HWND createMainWindow() {
  HWND window = CreateWindowExW(0, L"STATIC", L"Benchmark host", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                40, 40, 900, 700, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  zvcoreSetMainWindow(window);
  return window;
}

}  // namespace

int main() {
  HWND mainWindow = createMainWindow();
  if (!zvrxLoadModule(L"ZvArray.plg", true, false)) {
    std::fprintf(stderr, "ZvArray.plg could not be loaded\n");
    return 1;
  }
  HHOOK hook = SetWindowsHookExW(WH_GETMESSAGE, queueHook, nullptr, GetCurrentThreadId());
  constexpr int kRuns = 50;
  std::vector<double> milliseconds;
  for (int run = 0; run < kRuns; ++run) {
    painted = false;
    const Clock::time_point start = Clock::now();
    zvcoreRunTypedLine(L"ARRAYCLASSIC");
    if (!painted) {
      std::fprintf(stderr, "run %d: the dialog was never painted\n", run);
      return 1;
    }
    milliseconds.push_back(std::chrono::duration<double, std::milli>(firstPaint - start).count());
  }
  UnhookWindowsHookEx(hook);
  zvrxUnloadModule(L"ZvArray.plg", false);
  DestroyWindow(mainWindow);
  std::sort(milliseconds.begin(), milliseconds.end());
  std::printf("ARRAYCLASSIC to first paint: median %.2f ms, fastest %.2f ms, slowest %.2f ms (%d runs)\n",
              milliseconds[kRuns / 2], milliseconds.front(), milliseconds.back(), kRuns);
  return 0;
}
