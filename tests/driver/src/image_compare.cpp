// Comparing images pixel by pixel; on a mismatch the actual and a diff picture are written.
#include "zvtest/image_compare.h"

#include <algorithm>
#include <cstdio>

#include "zvtest/png_file.h"

namespace zvtest {
namespace {

// Checks an image against an expected picture or a colour function, and on failure writes two PNG
// files and names them in the message. findMismatches and diffImage apply the same tolerance test,
// so the red in the diff is the counted pixels plus the places that the two images do not share.
constexpr COLORREF kDiffColour = RGB(255, 0, 0);

bool inside(const Image& image, int x, int y) { return x < image.width() && y < image.height(); }

// Squeezes the grey value into 160..255, so that matching parts stay pale beside the red: black
// gives 160, a grey of 51 gives 179, white 255.
COLORREF faded(COLORREF colour) {
  int grey = (GetRValue(colour) + GetGValue(colour) + GetBValue(colour)) / 3;
  int light = 160 + grey * 95 / 255;
  return RGB(light, light, light);
}

std::string colourText(COLORREF colour) {
  char text[32];
  std::snprintf(text, sizeof text, "RGB(%d, %d, %d)", GetRValue(colour), GetGValue(colour),
                GetBValue(colour));
  return text;
}

std::string sizeText(const Image& image) {
  return std::to_string(image.width()) + "x" + std::to_string(image.height());
}

// Puts the running test's suite and name in front, so that equal image names in different tests
// get different files; outside a test the name stands alone.
std::string fileStem(const std::string& name) {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  std::string stem =
      test ? std::string(test->test_suite_name()) + "." + test->name() + "." + name : name;
  // Names of parameterised tests contain slashes, which would otherwise be taken as folders in the
  // path.
  std::replace(stem.begin(), stem.end(), '/', '_');
  return stem;
}

Image expectedImage(int width, int height, const ExpectedColour& expected) {
  Image image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, expected(x, y));
  return image;
}

}  // namespace

// Looks only at the area both images share, so a count of 0 does not mean equal sizes; the caller
// must compare those. A distance equal to the tolerance still matches.
ImageMismatch findMismatches(const Image& actual, const Image& expected, int tolerance) {
  ImageMismatch mismatch;
  int width = std::min(actual.width(), expected.width());
  int height = std::min(actual.height(), expected.height());
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (channelDistance(actual.pixel(x, y), expected.pixel(x, y)) <= tolerance) continue;
      // The scan goes row by row, so the details kept are those of the topmost mismatch, and the
      // leftmost in its row.
      if (mismatch.count++ == 0) {
        mismatch.first = {x, y};
        mismatch.actual = actual.pixel(x, y);
        mismatch.expected = expected.pixel(x, y);
      }
    }
  }
  return mismatch;
}

Image diffImage(const Image& actual, const Image& expected, int tolerance) {
  // Starts all red at the larger width and height, and only matching pixels are painted over. For
  // 10x8 against 8x10 the diff is 10x10, with red where either image has no pixel.
  Image diff(std::max(actual.width(), expected.width()),
             std::max(actual.height(), expected.height()), kDiffColour);
  for (int y = 0; y < diff.height(); ++y) {
    for (int x = 0; x < diff.width(); ++x) {
      if (!inside(actual, x, y) || !inside(expected, x, y)) continue;
      COLORREF have = actual.pixel(x, y);
      if (channelDistance(have, expected.pixel(x, y)) <= tolerance)
        diff.setPixel(x, y, faded(have));
    }
  }
  return diff;
}

std::filesystem::path actualPngPath(const std::string& name) {
  return testOutputFolder() / (fileStem(name) + ".out.png");
}

std::filesystem::path diffPngPath(const std::string& name) {
  return testOutputFolder() / (fileStem(name) + ".diff.png");
}

testing::AssertionResult imageMatches(const Image& actual, const Image& expected, int tolerance,
                                      const std::string& name) {
  bool sameSize = actual.width() == expected.width() && actual.height() == expected.height();
  ImageMismatch mismatch = findMismatches(actual, expected, tolerance);
  // The size needs its own test, since a smaller image may match perfectly in the shared area.
  if (sameSize && mismatch.count == 0) return testing::AssertionSuccess();

  testing::AssertionResult failure = testing::AssertionFailure();
  failure << "image \"" << name << "\" differs from the expected one";
  if (!sameSize) failure << ": size " << sizeText(actual) << ", expected " << sizeText(expected);
  if (mismatch.count > 0)
    failure << ": " << mismatch.count << " pixels beyond tolerance " << tolerance << ", first at ("
            << mismatch.first.x << ", " << mismatch.first.y << ") is "
            << colourText(mismatch.actual) << ", expected " << colourText(mismatch.expected);
  std::filesystem::path actualFile = actualPngPath(name);
  std::filesystem::path diffFile = diffPngPath(name);
  writePng(actual, actualFile);
  writePng(diffImage(actual, expected, tolerance), diffFile);
  failure << "\n  actual: " << actualFile.string() << "\n  diff:   " << diffFile.string();
  return failure;
}

testing::AssertionResult imageMatches(const Image& actual, const ExpectedColour& expected,
                                      int tolerance, const std::string& name) {
  // The expected image is made in the actual one's size, so this form cannot fail on size; a test
  // that cares about it must check it separately.
  return imageMatches(actual, expectedImage(actual.width(), actual.height(), expected), tolerance,
                      name);
}

}  // namespace zvtest
