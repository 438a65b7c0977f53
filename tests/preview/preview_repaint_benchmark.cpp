// Times one synchronous repaint of the preview pane at its largest rectangular picture: a
// 20 x 20 grid turned by 30 degrees. Prints the median and fastest of many runs.
#include <windows.h>

#include <numbers>
#include <vector>

#include "bench_figures.h"
#include "preview_host.h"
#include "preview_redraw.h"

namespace {

constexpr int kWarmUpRuns = 50;
constexpr int kTimedRuns = 2000;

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
  std::vector<double> times;
  times.reserve(kTimedRuns);
  for (int run = 0; run < kTimedRuns; ++run)
    times.push_back(bench::millisecondsFor([&] { zvarray::requestPreviewRedraw(pane); }));
  bench::printFigure("preview pane repaint, 20 x 20 grid turned by 30 degrees", times);
  return 0;
}
