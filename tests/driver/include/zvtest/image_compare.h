// Comparing images pixel by pixel; on a mismatch the actual and a diff picture are written.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "zvtest/image.h"

namespace zvtest {

// Expected colour at a pixel, from what the geometry says.
using ExpectedColour = std::function<COLORREF(int x, int y)>;

struct ImageMismatch {
  int count = 0;        // pixels whose channels differ by more than the tolerance
  POINT first{-1, -1};  // first such pixel in row order
  COLORREF actual = 0;
  COLORREF expected = 0;
};

ImageMismatch findMismatches(const Image& actual, const Image& expected, int tolerance);

// Red where the pixels differ, a faded grey copy of actual elsewhere.
Image diffImage(const Image& actual, const Image& expected, int tolerance);

// Files written for a failed comparison named name inside the current test:
// <test-output>/<Suite>.<Test>.<name>.out.png and .diff.png.
std::filesystem::path actualPngPath(const std::string& name);
std::filesystem::path diffPngPath(const std::string& name);

// Succeeds when sizes agree and every channel is within tolerance; otherwise writes the
// PNGs and says how many pixels differ, the first one, and where the files are.
testing::AssertionResult imageMatches(const Image& actual, const Image& expected, int tolerance,
                                      const std::string& name);
testing::AssertionResult imageMatches(const Image& actual, const ExpectedColour& expected,
                                      int tolerance, const std::string& name);

}  // namespace zvtest
