// The polar page's picks, More and Less, its check boxes and its default centre: the dialog
// steps aside while a script answers the host's prompts, picked values come back into the
// page and the preview, a cancelled pick changes nothing, and the default centre lies
// halfway between the view centre and the base point, rounded, within the limits.
#include <cmath>
#include <string>
#include <vector>

#include "pane_watch.h"
#include "polar_fixture.h"
#include "resource_ids.h"
#include "script_input.h"
#include "zvcore_host.h"
#include "zvcore_variables.h"

namespace {

using namespace zvtest;

using PolarPicksTest = PolarPageTest;

ZvInputEvent typed(const wchar_t* text) { return ScriptInput::line(text); }

// The page opens with the view centre (6, 4.5) and the selected line's start (100, 100) as
// base point: the default centre (53, 52).
constexpr double kCenterX = 53.0;
// The view centre and the base point give (6 + 100) / 2 = 53 for X and (4.5 + 100) / 2 = 52.25 for
// Y, which rounds to 52.
constexpr double kCenterY = 52.0;
// The preview holds angles in radians while the edits show degrees: a fill edit reading 360 goes
// with this value in the pane.
constexpr double kFullTurn = 6.283185307179586;

TEST_F(PolarPicksTest, APickedCentreIsShownHandedToThePreviewAndKept) {
  runOnPolarPage([&](HWND dialog) {
    PaneWatch pane(waitForControl(dialog, IDC_PREVIEW_PANE));
    // The answer has to be queued before the click, because clickPick returns only once the dialog
    // is back from its prompt.
    ScriptInput script({typed(L"20,30")});
    // Starts true and is only ever and-ed, so a single visible moment makes it false for good. It
    // would also stay true if nothing was asked, which the check for exactly one prompt rules out.
    bool hiddenWhileAsked = true;
    script.beforeEachResponse(
        [&] { hiddenWhileAsked = hiddenWhileAsked && !IsWindowVisible(dialog); });
    clickPick(dialog, IDC_PICK_CENTER);
    EXPECT_EQ(script.prompts(), std::vector<std::wstring>{moduleText(IDS_PROMPT_CENTER)});
    EXPECT_TRUE(hiddenWhileAsked);
    EXPECT_EQ(windowText(waitForControl(dialog, IDC_CENTER_X)), displayedDistance(20));
    EXPECT_EQ(windowText(waitForControl(dialog, IDC_CENTER_Y)), displayedDistance(30));
    // The edits are compared as formatted text, the pane as plain numbers, so a centre that
    // reached the edits but not the preview is caught here.
    EXPECT_EQ(pane.lastPainted().centerX, 20.0);
    EXPECT_EQ(pane.lastPainted().centerY, 30.0);

    typeBasePoint(dialog);
    // A default centre would move to (6 + 0) / 2 = 3 on this edit; the X staying at 20 shows that
    // the pick ended the following.
    enterText(waitForControl(dialog, IDC_BASE_POINT_X), L"0");
    EXPECT_EQ(windowText(waitForControl(dialog, IDC_CENTER_X)), displayedDistance(20))
        << "a picked centre no longer follows the base point";
    closeWithCancel(dialog);
  });
}

TEST_F(PolarPicksTest, APickedBasePointMovesTheDefaultCentreButNotThePreviewsCentre) {
  runOnPolarPage([&](HWND dialog) {
    typeBasePoint(dialog);
    PaneWatch pane(waitForControl(dialog, IDC_PREVIEW_PANE));
    ScriptInput script({typed(L"0,0")});
    clickPick(dialog, IDC_PICK_BASE_POINT);
    EXPECT_EQ(script.prompts(), std::vector<std::wstring>{moduleText(IDS_PROMPT_BASE_POINT)});
    EXPECT_EQ(windowText(waitForControl(dialog, IDC_BASE_POINT_X)), displayedDistance(0));
    EXPECT_EQ(windowText(waitForControl(dialog, IDC_BASE_POINT_Y)), displayedDistance(0));
    // The default centre is worked out again from the picked origin: 6 / 2 = 3, and 4.5 / 2 =
    // 2.25, rounded to 2.
    EXPECT_EQ(windowText(waitForControl(dialog, IDC_CENTER_X)), displayedDistance(3));
    EXPECT_EQ(windowText(waitForControl(dialog, IDC_CENTER_Y)), displayedDistance(2));
    EXPECT_EQ(pane.lastPainted().basePointX, 0.0);
    EXPECT_EQ(pane.lastPainted().basePointY, 0.0);
    // The pane takes the picked base point but still paints the centre it had, (53, 52), although
    // the edits now read (3, 2). After a new selection, by contrast, the pane is expected to show
    // the moved centre as well.
    EXPECT_EQ(pane.lastPainted().centerX, kCenterX);
    EXPECT_EQ(pane.lastPainted().centerY, kCenterY);
    closeWithCancel(dialog);
  });
}

// The points are given around the centre: an angle seen from anywhere else would differ.
TEST_F(PolarPicksTest, AnglesArePickedFromTheCentreAndAPickedZeroIsAFullCircle) {
  struct Case {
    const char* label;
    // The method has to take the picked angle as a given value: method 0 derives the item angle
    // from count and fill, so the item angle is picked under method 2, which derives the count.
    int method;
    int button;
    const wchar_t* point;
    UINT prompt;
    const wchar_t *count, *fill, *item;
  };
  // From the centre (53, 52), the point (53, 62) lies straight up: 90 degrees, and 4 items over it
  // are 90 / 3 = 30 apart. From the origin it would be about 49 degrees. A point due east gives 0,
  // taken as 360: as a fill it spaces 4 items 360 / 4 = 90 apart, as an item angle it leaves 360 /
  // 360 = 1 item. Due west gives 180, hence 360 / 180 = 2 items.
  const Case cases[] = {
      {"fill, north of the centre", 0, IDC_PICK_FILL_ANGLE, L"53,62", IDS_PROMPT_FILL_ANGLE, L"4",
       L"90", L"30"},
      {"fill, east of the centre", 0, IDC_PICK_FILL_ANGLE, L"63,52", IDS_PROMPT_FILL_ANGLE, L"4",
       L"360", L"90"},
      {"item angle, west of the centre", 2, IDC_PICK_ITEM_ANGLE, L"43,52", IDS_PROMPT_ITEM_ANGLE,
       L"2", L"360", L"180"},
      {"item angle, east of the centre", 2, IDC_PICK_ITEM_ANGLE, L"63,52", IDS_PROMPT_ITEM_ANGLE,
       L"1", L"360", L"360"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    startOver();
    runOnPolarPage([&](HWND dialog) {
      chooseMethod(dialog, c.method);
      ScriptInput script({typed(c.point)});
      clickPick(dialog, c.button);
      EXPECT_EQ(script.prompts(), std::vector<std::wstring>{moduleText(c.prompt)});
      EXPECT_EQ(windowText(waitForControl(dialog, IDC_ITEM_COUNT)), c.count);
      EXPECT_EQ(windowText(waitForControl(dialog, IDC_FILL_ANGLE)), c.fill);
      EXPECT_EQ(windowText(waitForControl(dialog, IDC_ITEM_ANGLE)), c.item);
      closeWithCancel(dialog);
    });
  }
}

TEST_F(PolarPicksTest, ACancelledPickChangesNothing) {
  const std::vector<int> edits = {IDC_CENTER_X,   IDC_CENTER_Y,     IDC_ITEM_COUNT,  IDC_FILL_ANGLE,
                                  IDC_ITEM_ANGLE, IDC_BASE_POINT_X, IDC_BASE_POINT_Y};
  runOnPolarPage([&](HWND dialog) {
    // Method 2 takes both the fill and the item angle as given, and unchecking the default base
    // point enables its pick button, so all four picks can be tried on one page.
    chooseMethod(dialog, 2);
    typeBasePoint(dialog);
    // Read once, ahead of all the picks: each cancelled pick is held against the untouched page,
    // so a change left by an earlier button cannot become the new reference.
    const std::vector<std::wstring> before = editTexts(dialog, edits);
    for (int button :
         {IDC_PICK_CENTER, IDC_PICK_BASE_POINT, IDC_PICK_FILL_ANGLE, IDC_PICK_ITEM_ANGLE}) {
      step("button " + std::to_string(button), [&] {
        PaneWatch pane(waitForControl(dialog, IDC_PREVIEW_PANE));
        ScriptInput script({ScriptInput::escape()});
        clickPick(dialog, button);
        // Shows that the pick really reached its prompt before Escape; a button that did nothing
        // would leave the edits unchanged too.
        EXPECT_EQ(script.prompts().size(), 1u);
        EXPECT_EQ(editTexts(dialog, edits), before);
        // Shown again, the pane repaints with what it had.
        const PanePolarValues shown = pane.lastPainted();
        // A repaint is not demanded here: the values are compared only if the pane painted during
        // this button's watch.
        if (pane.paints() > 0) {
          EXPECT_EQ(shown.centerX, kCenterX);
          EXPECT_EQ(shown.basePointX, 100.0);
          EXPECT_EQ(shown.itemCount, 4);
          EXPECT_EQ(shown.fillAngle, kFullTurn);
        }
      });
    }
    closeWithCancel(dialog);
  });
}

// Filled by position, both in layoutOf and in the expected values of the tests. All members are
// bool, so the compiler would not notice if their order changed in one place only.
struct Layout {
  bool more, less, section, checkBox, compactArea, fullArea;
};

// Relies on waitForControl finding hidden controls as well: Less is looked up while the page is
// collapsed, and only isVisible tells the two states apart.
Layout layoutOf(HWND dialog) {
  return {isVisible(waitForControl(dialog, IDC_MORE)),
          isVisible(waitForControl(dialog, IDC_LESS)),
          isVisible(waitForControl(dialog, IDC_BASE_POINT_SECTION)),
          isVisible(waitForControl(dialog, IDC_DEFAULT_BASE_POINT)),
          isVisible(waitForControl(dialog, IDC_PAGE_AREA_COMPACT)),
          isVisible(waitForControl(dialog, IDC_PAGE_AREA_FULL))};
}

// Compared member by member, so that a failure names the control that is wrongly shown or hidden.
void expectLayout(const Layout& seen, const Layout& expected) {
  EXPECT_EQ(seen.more, expected.more);
  EXPECT_EQ(seen.less, expected.less);
  EXPECT_EQ(seen.section, expected.section);
  EXPECT_EQ(seen.checkBox, expected.checkBox);
  EXPECT_EQ(seen.compactArea, expected.compactArea);
  EXPECT_EQ(seen.fullArea, expected.fullArea);
}

int heightOf(HWND window) {
  const RECT r = windowRect(window);
  return r.bottom - r.top;
}

TEST_F(PolarPicksTest, MoreShowsTheBasePointSectionAndLessHidesItAgain) {
  // The two states are opposites in every flag: More goes with the compact area, Less with the
  // full area, the section and its check box.
  const Layout collapsed{true, false, false, false, true, false};
  const Layout expanded{false, true, true, true, false, true};
  runOnPolarPage([&](HWND dialog) {
    expectLayout(layoutOf(dialog), collapsed);
    const int compactHeight = heightOf(dialog);

    click(waitForControl(dialog, IDC_MORE));
    waitIdle();
    expectLayout(layoutOf(dialog), expanded);
    EXPECT_GT(heightOf(dialog), compactHeight);
    RECT area = rectIn(waitForControl(dialog, IDC_PAGE_AREA_FULL), dialog);
    // The page is inset by 2 pixels on each side and starts another 5 lower, 7 below the area's
    // top. An area of (10, 10, 210, 110) would expect the page at (12, 17, 208, 108). Both
    // rectangles are in the dialog's coordinates, so they compare directly.
    InflateRect(&area, -2, -2);
    area.top += 5;
    const RECT page = rectIn(polarPage(dialog), dialog);
    EXPECT_TRUE(EqualRect(&page, &area)) << "the page fills the full page area";
    EXPECT_EQ(focus(), waitForControl(dialog, IDC_LESS)) << "the focus follows to the button shown";

    click(waitForControl(dialog, IDC_LESS));
    waitIdle();
    expectLayout(layoutOf(dialog), collapsed);
    EXPECT_EQ(heightOf(dialog), compactHeight);
    EXPECT_EQ(focus(), waitForControl(dialog, IDC_MORE));
    closeWithCancel(dialog);
  });
}

// The expanded state survives a switch of the array type: the rectangular page is shown at
// the compact height, and the polar page comes back expanded.
TEST_F(PolarPicksTest, TheExpandedPageShrinksForTheRectangularTypeAndGrowsBack) {
  runOnPolarPage([&](HWND dialog) {
    // Both heights are measured in this dialog before the type is switched, so the checks below
    // need no fixed pixel figures.
    const int compactHeight = heightOf(dialog);
    expand(dialog);
    const int fullHeight = heightOf(dialog);
    click(waitForControl(dialog, IDC_TYPE_RECTANGULAR));
    waitIdle();
    EXPECT_EQ(heightOf(dialog), compactHeight);
    EXPECT_TRUE(isVisible(waitForControl(dialog, IDC_PAGE_AREA_COMPACT)));
    EXPECT_FALSE(isVisible(waitForControl(dialog, IDC_PAGE_AREA_FULL)));
    click(waitForControl(dialog, IDC_TYPE_POLAR));
    waitIdle();
    EXPECT_EQ(heightOf(dialog), fullHeight);
    expectLayout(layoutOf(dialog), Layout{false, true, true, true, false, true});
    closeWithCancel(dialog);
  });
}

// The arrow pictures come from the resource library with their light grey background
// turned into the button face.
TEST_F(PolarPicksTest, MoreAndLessShowTheirArrowsOnTheButtonFace) {
  runOnPolarPage([&](HWND dialog) {
    // More has to come first: expanding hides it and brings up Less, which cannot be captured
    // before that.
    for (int id : {IDC_MORE, IDC_LESS}) {
      SCOPED_TRACE(id);
      if (id == IDC_LESS) expand(dialog);
      HWND button = waitForControl(dialog, id);
      waitIdle();
      const Image picture = captureClient(button);
      int black = 0, lightGrey = 0;
      for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
          black += picture.pixel(x, y) == RGB(0, 0, 0);
          lightGrey += picture.pixel(x, y) == RGB(192, 192, 192);
        }
      // The arrow has 36 black pixels; the label's text adds its own.
      EXPECT_GE(black, 36);
      // Where the button face is itself this light grey, a correctly mapped background has the
      // same colour, and counting its pixels would prove nothing.
      if (GetSysColor(COLOR_BTNFACE) != RGB(192, 192, 192)) {
        EXPECT_EQ(lightGrey, 0) << "the bitmap's background was drawn unmapped";
      }
    }
    closeWithCancel(dialog);
  });
}

TEST_F(PolarPicksTest, CheckingTheDefaultBasePointTakesTheObjectsPointAndLeavesTheCentre) {
  runOnPolarPage([&](HWND dialog) {
    typeBasePoint(dialog);
    PaneWatch pane(waitForControl(dialog, IDC_PREVIEW_PANE));
    // Moves the default centre's X to (6 + 0) / 2 = 3. Checking the box below brings the base
    // point back to 100, whose midpoint would be 53, so an X still at 3 shows that the centre is
    // not derived again.
    enterText(waitForControl(dialog, IDC_BASE_POINT_X), L"0");
    EXPECT_EQ(windowText(waitForControl(dialog, IDC_CENTER_X)), displayedDistance(3));
    click(waitForControl(dialog, IDC_DEFAULT_BASE_POINT));
    waitIdle();
    EXPECT_EQ(windowText(waitForControl(dialog, IDC_BASE_POINT_X)), displayedDistance(100));
    EXPECT_FALSE(isEnabled(waitForControl(dialog, IDC_BASE_POINT_X)));
    EXPECT_FALSE(isEnabled(waitForControl(dialog, IDC_BASE_POINT_Y)));
    EXPECT_FALSE(isEnabled(waitForControl(dialog, IDC_PICK_BASE_POINT)));
    EXPECT_EQ(windowText(waitForControl(dialog, IDC_CENTER_X)), displayedDistance(3))
        << "the centre stays";
    EXPECT_EQ(pane.lastPainted().basePointX, 100.0);
    closeWithCancel(dialog);
  });

  startOver();
  preselect({});
  runOnPolarPage([&](HWND dialog) {
    typeBasePoint(dialog);
    // Values other than 0 are typed first, so that the zeros read after checking the box must come
    // from the empty selection and not from what the edits held before.
    enterText(waitForControl(dialog, IDC_BASE_POINT_X), L"7");
    enterText(waitForControl(dialog, IDC_BASE_POINT_Y), L"8");
    click(waitForControl(dialog, IDC_DEFAULT_BASE_POINT));
    waitIdle();
    EXPECT_EQ(windowText(waitForControl(dialog, IDC_BASE_POINT_X)), displayedDistance(0))
        << "nothing selected: the origin";
    EXPECT_EQ(windowText(waitForControl(dialog, IDC_BASE_POINT_Y)), displayedDistance(0));
    closeWithCancel(dialog);
  });
}

TEST_F(PolarPicksTest, AMethodChangeReachesThePreviewWithItsDerivedValue) {
  runOnPolarPage([&](HWND dialog) {
    PaneWatch pane(waitForControl(dialog, IDC_PREVIEW_PANE));
    chooseMethod(dialog, 2);
    // Over the full circle the page opens with, 45 degrees gives 360 / 45 = 8 items.
    enterText(waitForControl(dialog, IDC_ITEM_ANGLE), L"45");
    const PanePolarValues shown = pane.lastPainted();
    EXPECT_EQ(shown.polarMethod, 2);
    EXPECT_EQ(shown.itemCount, 8);
    // The typed 45 degrees reaches the pane converted to radians, hence the tolerance; the fill
    // was not edited and is compared exactly.
    EXPECT_NEAR(shown.itemAngle, kFullTurn / 8, 1e-12);
    EXPECT_EQ(shown.fillAngle, kFullTurn);
    closeWithCancel(dialog);
  });
}

TEST_F(PolarPicksTest, TheRotateCheckBoxReachesThePreview) {
  runOnPolarPage([&](HWND dialog) {
    PaneWatch pane(waitForControl(dialog, IDC_PREVIEW_PANE));
    click(waitForControl(dialog, IDC_ROTATE_ITEMS));
    waitIdle();
    // Without a paint, the 0 expected next might not come from the pane at all. The page opens
    // with rotation on, so the first click turns it off.
    ASSERT_GT(pane.paints(), 0);
    EXPECT_EQ(pane.lastPainted().rotateItems, 0);
    click(waitForControl(dialog, IDC_ROTATE_ITEMS));
    waitIdle();
    EXPECT_EQ(pane.lastPainted().rotateItems, 1);
    closeWithCancel(dialog);
  });
}

// A new selection brings its base point, and with it the default centre, into the page and
// the preview; a centre the user gave stays.
TEST_F(PolarPicksTest, ANewSelectionMovesTheBasePointAndTheDefaultCentre) {
  for (bool centerGiven : {false, true}) {
    SCOPED_TRACE(centerGiven ? "centre typed" : "default centre");
    startOver();
    addLine(0, 0);
    // The window from (-20, -20) to (20, 20) takes in the line added at the origin but not the one
    // at (100, 100). The empty line then ends the selection, which makes the two prompts counted
    // at the end.
    ScriptInput script({typed(L"W -20,-20 20,20"), typed(L"")});
    runOnPolarPage([&](HWND dialog) {
      // Types the value the edit already shows: it is the typing, not a different number, that
      // makes the centre the user's. Only X is typed, yet Y is expected to stay at 52 as well.
      if (centerGiven) enterText(waitForControl(dialog, IDC_CENTER_X), L"53");
      PaneWatch pane(waitForControl(dialog, IDC_PREVIEW_PANE));
      click(waitForControl(dialog, IDC_SELECT_OBJECTS));
      waitVisible(dialog);
      regainForeground(dialog);
      EXPECT_EQ(windowText(waitForControl(dialog, IDC_BASE_POINT_X)), displayedDistance(0));
      EXPECT_EQ(windowText(waitForControl(dialog, IDC_BASE_POINT_Y)), displayedDistance(0));
      // With the base point at the origin, the default centre becomes 6 / 2 = 3 and 4.5 / 2 =
      // 2.25, rounded to 2.
      const double centerX = centerGiven ? kCenterX : 3.0;
      const double centerY = centerGiven ? kCenterY : 2.0;
      EXPECT_EQ(windowText(waitForControl(dialog, IDC_CENTER_X)), displayedDistance(centerX));
      EXPECT_EQ(windowText(waitForControl(dialog, IDC_CENTER_Y)), displayedDistance(centerY));
      EXPECT_EQ(pane.lastPainted().basePointX, 0.0);
      EXPECT_EQ(pane.lastPainted().centerX, centerX);
      EXPECT_EQ(pane.lastPainted().centerY, centerY);
      closeWithCancel(dialog);
    });
    EXPECT_EQ(script.prompts().size(), 2u);
  }
}

// Halfway from the base point to the view centre, halves rounded away from zero, each axis
// on its own within the limits; the initial centre (1, 1) stays where one falls outside.
TEST_F(PolarPicksTest, TheDefaultCentreIsTheRoundedMidpointWithinTheLimits) {
  struct Case {
    const char* label;
    // When false, the view centre variable is removed before the dialog opens and viewX and viewY
    // go unused; the page then counts from the origin.
    bool viewCenterKnown;
    double viewX, viewY;
    double baseX, baseY;
    bool limitCheck;
    double centerX, centerY;
  };
  // With the base point at the origin, each centre is half the view centre: 7.0 gives 3.5 and so
  // 4, -5.0 gives -2.5 and so -3. For 28.0 the midpoint 14 is beyond the X limit, so X stays 1
  // while Y still becomes 4. The large case halves to 3000000000.5 and -2500000000.5; both lie
  // outside the 32-bit range, so rounding through an int would fail it.
  const Case cases[] = {
      {"5.15 down, 3.5 up", true, 10.3, 7.0, 0, 0, false, 5, 4},
      {"-2.5 away from zero, -2.4 toward it", true, -5.0, -4.8, 0, 0, false, -3, -2},
      {"X beyond the limits keeps the old X", true, 28.0, 8.0, 0, 0, true, 1, 4},
      {"beyond a 32-bit integer", true, 6000000001.0, -5000000001.0, 0, 0, false, 3000000001.0,
       -2500000001.0},
      {"no view centre: the origin", false, 0, 0, 10, 20, false, 5, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    startOver();
    // The selection, the view centre and the limit check are all set before the dialog opens,
    // because the centre is read from the page as it first appears.
    preselect({addLine(c.baseX, c.baseY)});
    if (c.viewCenterKnown)
      zvcoreSetViewCenter(c.viewX, c.viewY);
    else
      zvcoreRemoveVariable(L"VIEWCTR");
    // Written for every case, on or off, so that the large coordinates are not tried with the
    // limit check of the case before them.
    ShareZVSysVar::setLIMCHECK(c.limitCheck ? 1 : 0);
    runOnPolarPage([&](HWND dialog) {
      EXPECT_EQ(windowText(waitForControl(dialog, IDC_CENTER_X)), displayedDistance(c.centerX));
      EXPECT_EQ(windowText(waitForControl(dialog, IDC_CENTER_Y)), displayedDistance(c.centerY));
      closeWithCancel(dialog);
    });
  }
}

}  // namespace
