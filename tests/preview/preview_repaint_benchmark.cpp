// Times one synchronous repaint of the preview pane at its largest pictures: the
// rectangular 20 x 20 grid turned by 30 degrees, and the polar schematic with 32767 rotated
// items over a full circle. Prints one line per figure with the median and the fastest run.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <numbers>
#include <vector>

#include "bench_figures.h"
#include "preview_host.h"
#include "preview_redraw.h"

namespace {

constexpr int kWarmUpRuns = 20;

double elapsedMilliseconds(LARGE_INTEGER start, LARGE_INTEGER end, LARGE_INTEGER frequency) {
  return 1e3 * static_cast<double>(end.QuadPart - start.QuadPart) /
         static_cast<double>(frequency.QuadPart);
}

// Repaints the pane runs times after a warm-up and prints the figure's line.
void timeRepaints(const char* figure, zvarray::CPreviewWnd& pane, int runs) {
  for (int run = 0; run < kWarmUpRuns; ++run) zvarray::requestPreviewRedraw(pane);
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  std::vector<double> times;
  times.reserve(runs);
  for (int run = 0; run < runs; ++run) {
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    zvarray::requestPreviewRedraw(pane);
    QueryPerformanceCounter(&end);
    times.push_back(elapsedMilliseconds(start, end, frequency));
  }
  bench::printFigure(figure, times);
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
  timeRepaints("preview repaint, rectangular 20 x 20 grid turned by 30 degrees", pane, 2000);

  pane.polarMode = 1;
  pane.polarMethod = 0;
  pane.itemCount = 32767;
  pane.fillAngle = 2 * std::numbers::pi;
  pane.rotateItems = 1;
  pane.basePointX = 1.0;
  timeRepaints("preview repaint, polar 32767 rotated items over a full circle", pane, 200);
  return 0;
}
