// Benchmark (not a test): time from running ARRAYCLASSIC to the Array dialog's first
// paint, with the module loaded into a host in this process, beside the floor: the same
// templates opened by the plain dialog manager, in runs interleaved with the product's.
#include <windows.h>

#include <cstdio>
#include <vector>

#include "array_dialog_window.h"
#include "bench_figures.h"
#include "resource_ids.h"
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
// the first one stops the clock and cancels the dialog.
LRESULT CALLBACK queueHook(int code, WPARAM wParam, LPARAM lParam) {
  const MSG* msg = reinterpret_cast<const MSG*>(lParam);
  if (code >= 0 && wParam == PM_REMOVE && !painted && msg->message == WM_PAINT &&
      isArrayDialog(msg->hwnd)) {
    firstPaint = Clock::now();
    painted = true;
    PostMessageW(msg->hwnd, WM_COMMAND, IDCANCEL, 0);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

HWND createMainWindow() {
  HWND window =
      CreateWindowExW(0, L"STATIC", L"Benchmark host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40,
                      900, 700, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  zvcoreSetMainWindow(window);
  return window;
}

// ---- The floor: the frame, its two pages and the measured compact template, opened with
// the dialog manager alone, laid out at the compact height as the product shows them.

const DLGTEMPLATE* findTemplate(HINSTANCE resources, UINT id) {
  HRSRC found = FindResourceW(resources, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(5));  // RT_DIALOG
  HGLOBAL loaded = found ? LoadResource(resources, found) : nullptr;
  return loaded ? static_cast<const DLGTEMPLATE*>(LockResource(loaded)) : nullptr;
}

INT_PTR CALLBACK plainPageProc(HWND, UINT message, WPARAM, LPARAM) {
  return message == WM_INITDIALOG;
}

HWND createPlainDialog(HINSTANCE resources, UINT id, HWND parent) {
  return CreateDialogIndirectParamW(resources, findTemplate(resources, id), parent, plainPageProc,
                                    0);
}

int compactHeightOf(HINSTANCE resources) {
  HWND measured = createPlainDialog(resources, IDD_ARRAY_FRAME_COMPACT, nullptr);
  RECT window = {};
  GetWindowRect(measured, &window);
  DestroyWindow(measured);
  return window.bottom - window.top;
}

void openPlainPages(HWND frame, HINSTANCE resources) {
  RECT full = {};
  GetWindowRect(frame, &full);
  const int compactHeight = compactHeightOf(resources);
  HWND rectPage = createPlainDialog(resources, IDD_RECT_PAGE, frame);
  HWND polarPage = createPlainDialog(resources, IDD_POLAR_PAGE, frame);
  SetWindowPos(frame, nullptr, 0, 0, full.right - full.left, compactHeight,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  RECT area = {};
  GetWindowRect(GetDlgItem(frame, IDC_PAGE_AREA_COMPACT), &area);
  MapWindowPoints(nullptr, frame, reinterpret_cast<POINT*>(&area), 2);
  InflateRect(&area, -2, -2);
  for (HWND page : {polarPage, rectPage})
    SetWindowPos(page, nullptr, area.left, area.top + 5, area.right - area.left,
                 area.bottom - area.top - 5, SWP_NOZORDER | SWP_FRAMECHANGED);
  ShowWindow(rectPage, SW_SHOW);
}

INT_PTR CALLBACK plainFrameProc(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    openPlainPages(frame, reinterpret_cast<HINSTANCE>(lParam));
    return TRUE;
  }
  if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
    EndDialog(frame, IDCANCEL);
    return TRUE;
  }
  return FALSE;
}

void openPlainDialog(HWND owner) {
  HINSTANCE resources = GetModuleHandleW(L"ZvArrayRes.dll");
  DialogBoxIndirectParamW(resources, findTemplate(resources, IDD_ARRAY_FRAME), owner,
                          plainFrameProc, reinterpret_cast<LPARAM>(resources));
}

// ---- One timed opening: from the call to the first paint that the hook saw.

template <class Open>
bool timeToFirstPaint(Open open, std::vector<double>& milliseconds) {
  painted = false;
  const Clock::time_point start = Clock::now();
  open();
  if (!painted) return false;
  milliseconds.push_back(std::chrono::duration<double, std::milli>(firstPaint - start).count());
  return true;
}

}  // namespace

int main() {
  HWND mainWindow = createMainWindow();
  if (!zvrxLoadModule(L"ZvArray.plg", true, false) || !GetModuleHandleW(L"ZvArrayRes.dll")) {
    std::fprintf(stderr, "ZvArray.plg or its resource library could not be loaded\n");
    return 1;
  }
  HHOOK hook = SetWindowsHookExW(WH_GETMESSAGE, queueHook, nullptr, GetCurrentThreadId());
  const auto product = [] { zvcoreRunTypedLine(L"ARRAYCLASSIC"); };
  const auto floor = [mainWindow] { openPlainDialog(mainWindow); };
  constexpr int kWarmUpRuns = 10;
  constexpr int kRuns = 200;
  std::vector<double> productTimes, floorTimes, unused;
  for (int run = 0; run < kWarmUpRuns; ++run) {
    timeToFirstPaint(product, unused);
    timeToFirstPaint(floor, unused);
  }
  bool ok = true;
  // Alternating which goes first keeps any after-effect of one opening off the other.
  for (int run = 0; run < kRuns && ok; ++run) {
    if (run % 2 == 0)
      ok = timeToFirstPaint(product, productTimes) && timeToFirstPaint(floor, floorTimes);
    else
      ok = timeToFirstPaint(floor, floorTimes) && timeToFirstPaint(product, productTimes);
  }
  UnhookWindowsHookEx(hook);
  zvrxUnloadModule(L"ZvArray.plg", false);
  DestroyWindow(mainWindow);
  if (!ok) {
    std::fprintf(stderr, "a dialog was never painted\n");
    return 1;
  }
  bench::printFigureWithFloor("ARRAYCLASSIC to first paint", productTimes, floorTimes);
  return 0;
}
