// OK on the polar page builds the array: every method, rotated and not, with the objects'
// default base point or one typed or picked; the lines in the drawing are compared with the
// positions computed here.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "polar_fixture.h"
#include "resource_ids.h"
#include "script_input.h"
#include "zvcore_variables.h"
#include "zvtest/capture.h"

namespace {

using namespace zvtest;

using PolarOkTest = PolarPageTest;

double degrees(double d) { return d * std::acos(-1.0) / 180.0; }

std::vector<double> steps(int count, double step) {
  std::vector<double> angles;
  for (int k = 0; k < count; ++k) angles.push_back(k * degrees(step));
  return angles;
}

struct Row {
  const char* name;
  // What the user does on the page before OK.
  std::function<void(HWND)> fillIn;
  double centerX, centerY;
  double baseX, baseY;  // the point that travels the circle when the copies are not rotated
  std::vector<double> angles;
  bool rotated;
};

// The page opens with 4 items over a full circle, rotated, about the default centre (53, 52)
// between the view centre and the line's star
TEST_F(PolarOkTest, OkBuildsThePolarArrayThePageDescribes) {
  const DrawnLine original{kLineX, kLineY, kLineX + 1, kLineY};
  // clang-format off
  const Row rows[] = {
      {"m0: the values the dialog opens with", [](HWND) {}, 53, 52, 100, 100, steps(4, 90), true},
      {"m0: 3 items over 180, not rotated",
       [this](HWND d) {
         enterText(waitForControl(d, IDC_ITEM_COUNT), L"3");
         enterText(waitForControl(d, IDC_FILL_ANGLE), L"180");
         click(waitForControl(d, IDC_ROTATE_ITEMS));
       },
       53, 52, 100, 100, steps(3, 90), false},
      {"m0: 3 items over -180 turn the other way",
       [this](HWND d) {
         enterText(waitForControl(d, IDC_ITEM_COUNT), L"3");
         enterText(waitForControl(d, IDC_FILL_ANGLE), L"-180");
       },
       53, 52, 100, 100, steps(3, -90), true},
      {"m1: 5 items at 72 about a typed centre",
       [this](HWND d) {
         enterText(waitForControl(d, IDC_CENTER_X), L"0");
         enterText(waitForControl(d, IDC_CENTER_Y), L"0");
         chooseMethod(d, 1);
         enterText(waitForControl(d, IDC_ITEM_COUNT), L"5");
         enterText(waitForControl(d, IDC_ITEM_ANGLE), L"72");
       },
       0, 0, 100, 100, steps(5, 72), true},
      {"m2: 90 at 30 with a typed base point, not rotated",
       [this](HWND d) {
         chooseMethod(d, 2);
         enterText(waitForControl(d, IDC_FILL_ANGLE), L"90");
         enterText(waitForControl(d, IDC_ITEM_ANGLE), L"30");
         typeBasePoint(d);
         enterText(waitForControl(d, IDC_BASE_POINT_X), L"50");
         enterText(waitForControl(d, IDC_BASE_POINT_Y), L"60");
         click(waitForControl(d, IDC_ROTATE_ITEMS));
       },
       // The default centre followed the typed base point: (28, 32) from (50, 100), then
       // halfway to (50, 60) the Y rounds from 32.25.
       28, 32, 50, 60, steps(4, 30), false},
      {"m0: a picked base point, not rotated",
       [this](HWND d) {
         enterText(waitForControl(d, IDC_CENTER_X), L"10");
         typeBasePoint(d);
         ScriptInput script({ScriptInput::line(L"40,50")});
         clickPick(d, IDC_PICK_BASE_POINT);
         click(waitForControl(d, IDC_ROTATE_ITEMS));
       },
       10, 52, 40, 50, steps(4, 90), false},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    startOver();
    runOnPolarPage([&](HWND dialog) {
      row.fillIn(dialog);
      ASSERT_FALSE(messageBoxOpen());
      click(waitForControl(dialog, IDOK));
      waitDestroyed(dialog);
    });
    EXPECT_TRUE(sameLines(drawnLines(), polarCopies(original, row.centerX, row.centerY, row.baseX,
                                                    row.baseY, row.angles, row.rotated)));
  }
}

// Where the schematic puts the first item and the copies, as angles about the circle's
// centre in the user's view (counter-clockwise positive, screen y pointing down).
struct SchematicAngles {
  double first;
  double copies;  // the mean over every grey pixel
};

SchematicAngles schematicAngles(const Image& pane) {
  // The circle's square: the client less twice the item width all round, as high as wide.
  const int itemWidth = pane.width() / 8;
  const int side = pane.height() - 4 * itemWidth;
  const int left = 2 * itemWidth + (pane.width() - 4 * itemWidth - side) / 2;
  const int cx = left + side / 2, cy = 2 * itemWidth + side / 2;
  double firstSum = 0, copiesSum = 0;
  int firstCount = 0, copiesCount = 0;
  for (int y = 4; y < pane.height() - 4; ++y) {
    for (int x = 4; x < pane.width() - 4; ++x) {
      const bool onCross = (y == cy && std::abs(x - cx) <= 3) || (x == cx && std::abs(y - cy) <= 3);
      const double angle = std::atan2(-(y - cy), x - cx);
      if (pane.pixel(x, y) == RGB(0, 0, 0) && !onCross) {
        firstSum += angle;
        ++firstCount;
      } else if (pane.pixel(x, y) == RGB(128, 128, 128)) {
        copiesSum += angle;
        ++copiesCount;
      }
    }
  }
  EXPECT_GT(firstCount, 0) << "the first item is drawn";
  EXPECT_GT(copiesCount, 0) << "the copies are drawn";
  return {firstCount ? firstSum / firstCount : 0, copiesCount ? copiesSum / copiesCount : 0};
}

// Clockwise angles: the fill typed as 90 turns the copies clockwise, in the drawing and in
// the schematic alike.
TEST_F(PolarOkTest, WithClockwiseAnglesTheCopiesTurnClockwise) {
  const DrawnLine original{kLineX, kLineY, kLineX + 1, kLineY};
  for (int direction : {0, 1}) {
    SCOPED_TRACE(direction);
    if (direction == 1) startOver();
    ShareZVSysVar::setANGDIR(direction);
    SchematicAngles shown{};
    runOnPolarPage([&](HWND dialog) {
      chooseMethod(dialog, 2);
      enterText(waitForControl(dialog, IDC_FILL_ANGLE), L"90");
      enterText(waitForControl(dialog, IDC_ITEM_ANGLE), L"30");
      EXPECT_EQ(windowText(waitForControl(dialog, IDC_ITEM_COUNT)), L"4");
      waitIdle();
      shown = schematicAngles(captureClient(waitForControl(dialog, IDC_PREVIEW_PANE)));
      click(waitForControl(dialog, IDOK));
      waitDestroyed(dialog);
    });
    // The first item lies towards the base point, about 45.6 degrees; the copies follow it
    // 30 degrees apart, ahead of it counter-clockwise or behind it clockwise.
    const double sense = direction == 0 ? 1.0 : -1.0;
    EXPECT_TRUE(sameLines(drawnLines(),
                          polarCopies(original, 53, 52, 100, 100, steps(4, 30 * sense), true)));
    EXPECT_GT(sense * (shown.copies - shown.first), 0.0)
        << "first item at " << shown.first << " rad, copies around " << shown.copies << " rad";
  }
}

}  // namespace
