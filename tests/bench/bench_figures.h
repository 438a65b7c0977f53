// Benchmark figures in the one form the bench command collects: a line per figure with
// its median and fastest time, and the floor measured beside it where there is one.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace bench {

// The middle of the times (the upper of the two middles for an even count).
inline double median(std::vector<double> milliseconds) {
  if (milliseconds.empty()) return 0.0;
  const auto middle = milliseconds.begin() + milliseconds.size() / 2;
  std::nth_element(milliseconds.begin(), middle, milliseconds.end());
  return *middle;
}

inline double fastest(const std::vector<double>& milliseconds) {
  return milliseconds.empty() ? 0.0 : *std::min_element(milliseconds.begin(), milliseconds.end());
}

// bench: <figure>: median <m> ms, fastest <f> ms
inline void printFigure(const char* figure, const std::vector<double>& milliseconds) {
  std::printf("bench: %s: median %.3f ms, fastest %.3f ms\n", figure, median(milliseconds),
              fastest(milliseconds));
  std::fflush(stdout);
}

// bench: <figure>: median <m> ms, fastest <f> ms, floor <m2> ms, ratio <r>; the ratio is
// of the two medians.
inline void printFigureWithFloor(const char* figure, const std::vector<double>& milliseconds,
                                 const std::vector<double>& floorMilliseconds) {
  const double floorMedian = median(floorMilliseconds);
  std::printf("bench: %s: median %.3f ms, fastest %.3f ms, floor %.3f ms, ratio %.3f\n", figure,
              median(milliseconds), fastest(milliseconds), floorMedian,
              floorMedian > 0.0 ? median(milliseconds) / floorMedian : 0.0);
  std::fflush(stdout);
}

// The time work() takes, in milliseconds of the steady clock.
template <class Work>
double millisecondsFor(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

}  // namespace bench
