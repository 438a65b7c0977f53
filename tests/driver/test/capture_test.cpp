// Capturing a window painted with known colours, and what a failed comparison leaves behind.
#include <gtest/gtest.h>

#include <filesystem>

#include "colour_window.h"
#include "zvtest/driver.h"

namespace zvtest {
namespace {

using testing_support::createColourWindow;
using testing_support::expectedColour;

struct CaptureMethod {
  const char* name;
  Image (*capture)(HWND);
};

class WindowCapture : public testing::TestWithParam<CaptureMethod> {};

// Runs the capture on the driver thread, as tests of the module's panes do, while the UI
// thread serves the window's messages.
Image captureFromDriver(HWND window, Image (*capture)(HWND)) {
  Image image;
  Driver driver;
  driver.start([&] {
    bringToForeground(window);
    driver.waitIdle();
    image = capture(window);
  });
  driver.finish();
  return image;
}

TEST_P(WindowCapture, ShowsThePaintedColours) {
  HWND window = createColourWindow({120, 140});
  ASSERT_NE(window, nullptr);
  Image image = captureFromDriver(window, GetParam().capture);
  ASSERT_EQ(image.width(), testing_support::kColourWidth);
  ASSERT_EQ(image.height(), testing_support::kColourHeight);
  EXPECT_TRUE(imageMatches(image, expectedColour, 0, GetParam().name));
  DestroyWindow(window);
}

INSTANTIATE_TEST_SUITE_P(Methods, WindowCapture,
                         testing::Values(CaptureMethod{"captureWindow", captureWindow},
                                         CaptureMethod{"captureClient", captureClient},
                                         CaptureMethod{"printWindow", printWindow},
                                         CaptureMethod{"printClient", printClient}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ImageComparison, AMismatchWritesTheActualAndADiffPicture) {
  HWND window = createColourWindow({120, 140});
  ASSERT_NE(window, nullptr);
  Image actual = captureFromDriver(window, captureClient);
  DestroyWindow(window);
  // Expect the picture one pixel further right than it is drawn: the red/blue border
  // (60 pixels) and both sides of the green square (10 + 10) differ.
  auto shifted = [](int x, int y) { return expectedColour(x > 0 ? x - 1 : x, y); };
  std::filesystem::remove(actualPngPath("shifted"));
  std::filesystem::remove(diffPngPath("shifted"));

  testing::AssertionResult result = imageMatches(actual, shifted, 8, "shifted");

  ASSERT_FALSE(result);
  std::string message = result.message();
  EXPECT_NE(message.find("80 pixels beyond tolerance 8"), std::string::npos) << message;
  EXPECT_NE(message.find("first at (40, 0)"), std::string::npos) << message;
  ASSERT_TRUE(std::filesystem::exists(actualPngPath("shifted"))) << message;
  ASSERT_TRUE(std::filesystem::exists(diffPngPath("shifted"))) << message;
  Image written = readPng(actualPngPath("shifted"));
  EXPECT_TRUE(imageMatches(written, actual, 0, "written-actual"));
  Image diff = readPng(diffPngPath("shifted"));
  ASSERT_EQ(diff.width(), actual.width());
  EXPECT_EQ(diff.pixel(5, 5), RGB(255, 0, 0));    // green drawn, red expected
  EXPECT_EQ(diff.pixel(15, 5), RGB(255, 0, 0));   // red drawn, green expected
  EXPECT_EQ(diff.pixel(40, 59), RGB(255, 0, 0));  // blue drawn, red expected
  EXPECT_NE(diff.pixel(30, 30), RGB(255, 0, 0));  // agrees
}

TEST(ImageComparison, DifferentSizesFailAndSayBoth) {
  testing::AssertionResult result = imageMatches(Image(4, 3), Image(4, 5), 0, "sizes");
  ASSERT_FALSE(result);
  EXPECT_NE(std::string(result.message()).find("size 4x3, expected 4x5"), std::string::npos)
      << result.message();
}

TEST(ImageComparison, ToleranceIsPerChannel) {
  Image actual(2, 1, RGB(100, 100, 100));
  actual.setPixel(1, 0, RGB(100, 110, 100));
  EXPECT_TRUE(imageMatches(actual, Image(2, 1, RGB(100, 100, 100)), 10, "within"));
  EXPECT_EQ(findMismatches(actual, Image(2, 1, RGB(100, 100, 100)), 9).count, 1);
}

}  // namespace
}  // namespace zvtest
