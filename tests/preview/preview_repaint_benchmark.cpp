// Times one synchronous repaint of the preview pane at its largest rectangular picture: a
// 20 x 20 grid turned by 30 degrees. Prints the median of many runs.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <numbers>
#include <vector>

#include "preview_host.h"
#include "preview_redraw.h"

namespace {

constexpr int kWarmUpRuns = 50;
constexpr int kTimedRuns = 2000;

double elapsedMicroseconds(LARGE_INTEGER start, LARGE_INTEGER end, LARGE_INTEGER frequency) {
  return 1e6 * static_cast<double>(end.QuadPart - start.QuadPart) /
         static_cast<double>(frequency.QuadPart);
}

}  // namespace

int main() {
  // The pane of the Array dialog is about this size with the usual dialog font.
  preview_test::PreviewHost host(150, 180, GetSysColor(COLOR_3DFACE));
  zvarray::CPreviewWnd& pane = host.pane;
  pane.polarMode = 0;
  pane.rows = 20;
  pane.columns = 20;
  pane.rowOffset = 1.0;
  pane.columnOffset = 1.0;
  pane.arrayAngle = std::numbers::pi / 6;

  for (int run = 0; run < kWarmUpRuns; ++run) zvarray::requestPreviewRedraw(pane);
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  std::vector<double> times;
  times.reserve(kTimedRuns);
  for (int run = 0; run < kTimedRuns; ++run) {
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    zvarray::requestPreviewRedraw(pane);
    QueryPerformanceCounter(&end);
    times.push_back(elapsedMicroseconds(start, end, frequency));
  }
  std::sort(times.begin(), times.end());
  std::printf(
      "preview pane repaint, 20 x 20 grid turned by 30 degrees, %d runs: median %.1f us, "
      "fastest %.1f us, slowest %.1f us\n",
      kTimedRuns, times[times.size() / 2], times.front(), times.back());
  return 0;
}
