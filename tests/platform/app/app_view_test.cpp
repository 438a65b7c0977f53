// The drawing view's picture: after ZOOM W the entities lie where the view's transform
// (view_transform.h) puts them, in their layers' colours, a layer turned off shows
// nothing, and the pickfirst set shows its grips. Read from the --screenshot PNG.
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include "app_process.h"
#include "zvtest/png_file.h"
#include "zvtest/wait.h"

namespace {

constexpr int kViewId = 100;  // the drawing view in zvcad.exe
constexpr double kFill = 0.9; // the share of the view a zoom window fills
const COLORREF kWhite = RGB(255, 255, 255);

// On the demo drawing: a line on a new current layer Parts (colour 7, black here), one on
// a layer then turned off, the demo circle at 20,5 selected, the view zoomed to 0,0 24,18.
const char kScript[] =
    "SETVAR\nOSMODE\n0\n"
    "LAYER\nM\nParts\n\nLINE\n14,10\n22,10\n\n"
    "LAYER\nM\nHidden\n\nLINE\n14,11\n22,11\n\n"
    "LAYER\nS\nParts\nOFF\nHidden\n\n"
    "SELECT\nW 18,3 22,7\n\n"
    "ZOOM\nW\n0,0\n24,18\n";

struct Expected {
  const char* what;
  double x, y;      // drawing point
  COLORREF colour;
  bool everywhere;  // the whole 3 by 3 block has the colour (else one pixel of it does)
};

const Expected kPixels[] = {
    {"Outline line of the demo, cyan", 7, 2, RGB(0, 255, 255), false},
    {"Fixtures line of the demo, red", 7, 13, RGB(255, 0, 0), false},
    {"new line on the current layer Parts, black", 16, 10, RGB(0, 0, 0), false},
    {"line on the layer turned off", 18, 11, kWhite, true},
    {"grip at the selected circle's centre, blue", 20, 5, RGB(0, 0, 255), true},
    {"empty paper", 4, 15, kWhite, true},
};

// Where the view's client area lies in the picture of the main window, and its size.
struct ViewPlace {
  POINT origin;
  int width, height;
};

ViewPlace placeOfView(HWND main) {
  HWND view = GetDlgItem(main, kViewId);
  RECT frame, client;
  GetWindowRect(main, &frame);
  GetClientRect(view, &client);
  POINT origin{0, 0};
  ClientToScreen(view, &origin);
  return {{origin.x - frame.left, origin.y - frame.top}, client.right, client.bottom};
}

bool blockMatches(const zvtest::Image& image, POINT at, const Expected& expected) {
  int matching = 0;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (zvtest::channelDistance(image.pixel(at.x + dx, at.y + dy), expected.colour) <= 8) ++matching;
    }
  }
  return expected.everywhere ? matching == 9 : matching > 0;
}

TEST(AppView, ScreenshotShowsTheDrawingWhereTheViewPutsIt) {
  const TempFolder folder(L"zvcad_view");
  const std::wstring script = folder.file(L"view.scr"), picture = folder.file(L"view.png");
  writeFile(script, kScript);
  AppProcess app(binFolder(), L"\"" + sourceFile(L"examples/demo.dxf") + L"\" --script \"" + script +
                                  L"\" --screenshot \"" + picture + L"\"");
  ASSERT_TRUE(app.started());
  HWND main = app.waitForMainWindow(10000);
  ASSERT_NE(main, nullptr);
  zvtest::Image image;
  zvtest::waitUntil(
      [&] {
        try {
          image = zvtest::readPng(picture);
        } catch (const std::exception&) {
          return false;
        }
        return !image.empty();
      },
      "the screenshot", zvtest::Timeout(20000));
  const ViewPlace view = placeOfView(main);
  const double scale = kFill * std::min(view.width / 24.0, view.height / 18.0);
  for (const Expected& expected : kPixels) {
    const POINT at{view.origin.x + std::lround(view.width / 2.0 + (expected.x - 12) * scale),
                   view.origin.y + std::lround(view.height / 2.0 - (expected.y - 9) * scale)};
    EXPECT_TRUE(blockMatches(image, at, expected))
        << expected.what << " at pixel " << at.x << "," << at.y << " of "
        << std::string(picture.begin(), picture.end());
  }
  PostMessageW(main, WM_CLOSE, 0, 0);
  DWORD exitCode = 99;
  EXPECT_TRUE(app.waitForExit(10000, exitCode));
  EXPECT_EQ(exitCode, 0u);
}

}  // namespace
