// The rubber band in zvcad.exe's drawing view, driven with real mouse moves: a line from
// the base point to the cursor at LINE's next point, following the mouse and starting
// again from each answered point, and at CIRCLE's radius; a rectangle at ZOOM's
// opposite corner; gone when the prompt is answered or cancelled, leaving the drawing's
// picture as it was. The band's pixels are compared with where the view's transform
// (view_transform.h) puts the base point.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>
#include "app_process.h"
#include "zvtest/capture.h"
#include "zvtest/image_compare.h"
#include "zvtest/input.h"
#include "zvtest/png_file.h"
#include "zvtest/wait.h"

namespace {

constexpr int kViewId = 100;
const COLORREF kBand = RGB(128, 0, 128);  // the view's band colour (rubber_band.h)
// A band pixel lies this close to the band's edge; a drawn line keeps within it.
constexpr double kNearEdge = 1.0;

struct Edge {
  POINT from, to;
};

void typeLine(const std::wstring& text) {
  zvtest::typeText(text);
  zvtest::pressKey(VK_RETURN);
}

double distanceToEdge(double x, double y, const Edge& edge) {
  const double dx = edge.to.x - edge.from.x, dy = edge.to.y - edge.from.y;
  const double length2 = dx * dx + dy * dy;
  const double t =
      length2 == 0
          ? 0
          : std::clamp(((x - edge.from.x) * dx + (y - edge.from.y) * dy) / length2, 0.0, 1.0);
  return std::hypot(x - (edge.from.x + t * dx), y - (edge.from.y + t * dy));
}

bool isBand(const zvtest::Image& image, int x, int y) {
  return x >= 0 && y >= 0 && x < image.width() && y < image.height() &&
         zvtest::channelDistance(image.pixel(x, y), kBand) <= 8;
}

// Every band pixel lies on an edge, and every edge is drawn: each pixel step along it
// has a band pixel next to it. Empty edges: no band at all.
testing::AssertionResult bandIs(const zvtest::Image& image, const std::vector<Edge>& edges) {
  int stray = 0;
  POINT firstStray{-1, -1};
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (!isBand(image, x, y)) continue;
      const bool onEdge = std::any_of(edges.begin(), edges.end(), [&](const Edge& edge) {
        return distanceToEdge(x, y, edge) <= kNearEdge;
      });
      if (!onEdge && stray++ == 0) firstStray = {x, y};
    }
  }
  if (stray > 0) {
    return testing::AssertionFailure() << stray << " band pixels off the band, the first at "
                                       << firstStray.x << "," << firstStray.y;
  }
  for (const Edge& edge : edges) {
    const int steps =
        std::max(std::abs(edge.to.x - edge.from.x), std::abs(edge.to.y - edge.from.y));
    for (int i = 0; i <= steps; ++i) {
      const double t = steps == 0 ? 0 : double(i) / steps;
      const int x = std::lround(edge.from.x + t * (edge.to.x - edge.from.x));
      const int y = std::lround(edge.from.y + t * (edge.to.y - edge.from.y));
      bool drawn = false;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) drawn = drawn || isBand(image, x + dx, y + dy);
      }
      if (!drawn) return testing::AssertionFailure() << "no band at " << x << "," << y;
    }
  }
  return testing::AssertionSuccess();
}

class BandView {
 public:
  explicit BandView(HWND view) : view_(view) {
    RECT client;
    GetClientRect(view, &client);
    width_ = client.right;
    height_ = client.bottom;
    // A new drawing's view fits its limits, 0,0 to 12,9, to 0.9 of the view.
    scale_ = 0.9 * std::min(width_ / 12.0, height_ / 9.0);
  }
  POINT pixelOf(double x, double y) const {
    return {static_cast<LONG>(std::lround(width_ / 2.0 + (x - 6.0) * scale_)),
            static_cast<LONG>(std::lround(height_ / 2.0 - (y - 4.5) * scale_))};
  }
  POINT middle() const { return {width_ / 2, height_ / 2}; }
  void moveTo(POINT client) const { zvtest::moveMouseTo(zvtest::clientToScreen(view_, client)); }
  zvtest::Image capture() const { return zvtest::captureShownClient(view_); }

  // Waits until the view shows the band; on a timeout the last picture is written.
  testing::AssertionResult showsBand(const std::vector<Edge>& edges,
                                     const std::string& name) const {
    testing::AssertionResult result = testing::AssertionFailure();
    zvtest::Image image;
    const DWORD start = GetTickCount();
    do {
      image = capture();
      result = bandIs(image, edges);
      if (result) return result;
      Sleep(50);
    } while (GetTickCount() - start < 5000);
    zvtest::writePng(image, zvtest::actualPngPath(name));
    return result << " (picture: " << zvtest::actualPngPath(name).string() << ")";
  }

 private:
  HWND view_;
  int width_ = 0, height_ = 0;
  double scale_ = 1.0;
};

std::vector<Edge> rectangleEdges(POINT a, POINT b) {
  const POINT c{b.x, a.y}, d{a.x, b.y};
  return {{a, c}, {c, b}, {b, d}, {d, a}};
}

TEST(AppBand, LineAndCornerBandsFollowTheMouseAndGo) {
  const TempFolder folder = makeAppFolder(L"zvcad_band", {}, {});
  AppProcess app(folder.path(), L"");
  ASSERT_TRUE(app.started());
  HWND main = app.waitForMainWindow(10000);
  ASSERT_NE(main, nullptr);
  zvtest::bringToForeground(main);
  waitForHistoryEnd(main, L"Command: ");
  HWND view = GetDlgItem(main, kViewId);
  ASSERT_NE(view, nullptr);
  const BandView band(view);
  const POINT middle = band.middle();

  // No band while a prompt without a base point waits.
  band.moveTo(POINT{middle.x + 90, middle.y - 50});
  typeLine(L"LINE");
  waitForHistoryEnd(main, L"Specify first point: ");
  EXPECT_TRUE(band.showsBand({}, "first_point")) << "LINE's first point";

  typeLine(L"2,3");
  waitForHistoryEnd(main, L"Specify next point or [Undo]: ");
  const POINT base = band.pixelOf(2, 3);
  EXPECT_TRUE(band.showsBand({{base, POINT{middle.x + 90, middle.y - 50}}}, "line_at_start"))
      << "the band to where the cursor already is";
  const POINT moved{middle.x - 60, middle.y + 70};
  band.moveTo(moved);
  EXPECT_TRUE(band.showsBand({{base, moved}}, "line_moved")) << "the band follows the mouse";

  // An answered point becomes the next band's base.
  typeLine(L"8,6");
  waitForHistoryEnd(main, L"Specify next point or [Undo]: ");
  const POINT next{middle.x + 40, middle.y + 20};
  band.moveTo(next);
  EXPECT_TRUE(band.showsBand({{band.pixelOf(8, 6), next}}, "line_next"))
      << "the band from the answered point";
  typeLine(L"");
  waitForHistoryEnd(main, L"Command: ");
  EXPECT_TRUE(band.showsBand({}, "line_ended")) << "no band after LINE ends";

  // A distance from a base point: the line band to the cursor.
  typeLine(L"CIRCLE");
  waitForHistoryEnd(main, L"Specify center point for circle: ");
  typeLine(L"6,4");
  waitForHistoryEnd(main, L"Specify radius of circle: ");
  const POINT rim{middle.x - 100, middle.y - 80};
  band.moveTo(rim);
  EXPECT_TRUE(band.showsBand({{band.pixelOf(6, 4), rim}}, "radius"))
      << "the band from the circle's centre";
  zvtest::pressKey(VK_ESCAPE);
  waitForHistoryEnd(main, L"*Cancel*\r\nCommand: ");
  // The view repaints after the prompt has ended: the picture to compare with comes after.
  EXPECT_TRUE(band.showsBand({}, "radius_cancelled")) << "no band after the cancelled radius";

  // The rectangle crosses the new line, which must show as before once it has gone.
  const zvtest::Image before = band.capture();
  typeLine(L"ZOOM");
  waitForHistoryEnd(main, L"<Extents>: ");
  typeLine(L"W");
  waitForHistoryEnd(main, L"Specify first corner: ");
  typeLine(L"3,2");
  waitForHistoryEnd(main, L"Specify opposite corner: ");
  const POINT corner = band.pixelOf(9, 7);
  band.moveTo(corner);
  EXPECT_TRUE(band.showsBand(rectangleEdges(band.pixelOf(3, 2), corner), "corner"))
      << "the rectangle from the first corner";
  const POINT otherCorner = band.pixelOf(1, 8);
  band.moveTo(otherCorner);
  EXPECT_TRUE(band.showsBand(rectangleEdges(band.pixelOf(3, 2), otherCorner), "corner_moved"))
      << "the rectangle follows the mouse";
  zvtest::pressKey(VK_ESCAPE);
  waitForHistoryEnd(main, L"*Cancel*\r\nCommand: ");
  EXPECT_TRUE(band.showsBand({}, "corner_cancelled")) << "no band after the cancel";
  EXPECT_TRUE(zvtest::imageMatches(band.capture(), before, 0, "drawing_after_band"))
      << "the drawing as before the band";

  typeLine(L"QUIT");
  DWORD exitCode = 99;
  EXPECT_TRUE(app.waitForExit(10000, exitCode));
}

}  // namespace
