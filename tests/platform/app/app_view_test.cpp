// The drawing view's picture: after ZOOM W the entities lie where the view's transform
// (view_transform.h) puts them, in their layers' colours, a layer turned off shows
// nothing, and the pickfirst set shows its grips. Read from the --screenshot PNG.
#include <gtest/gtest.h>
#include <cmath>
#include <span>
#include <string>
#include "app_process.h"
#include "zvtest/png_file.h"
#include "zvtest/wait.h"

namespace {

constexpr int kViewId = 100;   // the drawing view in zvcad.exe
constexpr double kFill = 0.9;  // the share of the view a zoom window fills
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
  double x, y;  // drawing point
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
      if (zvtest::channelDistance(image.pixel(at.x + dx, at.y + dy), expected.colour) <= 8)
        ++matching;
    }
  }
  return expected.everywhere ? matching == 9 : matching > 0;
}

// Runs zvcad.exe on the drawing with the script, which ends by zooming to a window whose
// centre and size are given, and checks the expected pixels of its screenshot.
void expectPixels(const std::wstring& drawing, const std::string& lines, double centreX,
                  double centreY, double width, double height, std::span<const Expected> pixels) {
  const TempFolder folder(L"zvcad_view");
  const std::wstring script = folder.file(L"view.scr"), picture = folder.file(L"view.png");
  writeFile(script, lines);
  DeleteFileW(picture.c_str());
  AppProcess app(binFolder(), L"\"" + drawing + L"\" --script \"" + script + L"\" --screenshot \"" +
                                  picture + L"\"");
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
  const double scale = kFill * std::min(view.width / width, view.height / height);
  for (const Expected& expected : pixels) {
    const POINT at{view.origin.x + std::lround(view.width / 2.0 + (expected.x - centreX) * scale),
                   view.origin.y + std::lround(view.height / 2.0 - (expected.y - centreY) * scale)};
    EXPECT_TRUE(blockMatches(image, at, expected))
        << expected.what << " at pixel " << at.x << "," << at.y << " of "
        << std::string(picture.begin(), picture.end());
  }
  PostMessageW(main, WM_CLOSE, 0, 0);
  DWORD exitCode = 99;
  EXPECT_TRUE(app.waitForExit(10000, exitCode));
  EXPECT_EQ(exitCode, 0u);
}

TEST(AppView, ScreenshotShowsTheDrawingWhereTheViewPutsIt) {
  expectPixels(sourceFile(L"examples/demo.dxf"), kScript, 12, 9, 24, 18, kPixels);
}

// A polyline from 0,-2 to 8,-2 whose segment bulges into the upper half circle about
// 4,-2 (radius 4), then straight down to 8,-6: painted along the arc, not along its chord
// (below the limits' frame, which runs along y = 0).
const char kBulgedPolyline[] =
    "  0\nSECTION\n  2\nENTITIES\n  0\nPOLYLINE\n  8\n0\n 66\n1\n 70\n0\n"
    "  0\nVERTEX\n  8\n0\n 10\n0\n 20\n-2\n 42\n-1\n  0\nVERTEX\n  8\n0\n 10\n8\n 20\n-2\n"
    "  0\nVERTEX\n  8\n0\n 10\n8\n 20\n-6\n  0\nSEQEND\n  0\nENDSEC\n  0\nEOF\n";

const Expected kArcPixels[] = {
    {"top of the arc", 4, 2, RGB(0, 0, 0), false},
    {"the arc at 45 degrees", 4 + 4 * 0.7071067811865476, -2 + 4 * 0.7071067811865476, RGB(0, 0, 0),
     false},
    {"the arc at 150 degrees", 4 - 4 * 0.8660254037844386, 0, RGB(0, 0, 0), false},
    {"the straight segment after it", 8, -4, RGB(0, 0, 0), false},
    {"the chord, which is not drawn", 4, -2, kWhite, true},
    {"inside the half circle", 4, -1, kWhite, true},
};

TEST(AppView, BulgedSegmentsArePaintedAlongTheirArcs) {
  const TempFolder folder(L"zvcad_view_arcs");
  const std::wstring drawing = folder.file(L"bulged.dxf");
  writeFile(drawing, kBulgedPolyline);
  expectPixels(drawing, "ZOOM\nW\n-1,-7\n9,3\n", 4, -2, 10, 10, kArcPixels);
}

}  // namespace
