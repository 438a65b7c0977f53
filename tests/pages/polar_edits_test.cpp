// What the polar page does with typed values: the count read as far as its digits go, one
// item and counts out of range refused, distances checked against the limits while limit
// checking is on, angles read with a zero as a full circle, Alt and Enter held back while a
// value is bad, and leaving an untouched edit changes nothing.
#include <memory>
#include <string>
#include <vector>

#include "pane_watch.h"
#include "polar_fixture.h"
#include "resource_ids.h"
#include "script_input.h"
#include "zvcore_variables.h"

namespace {

using namespace zvtest;

using PolarEditsTest = PolarPageTest;

// Types good and bad values into the polar page and checks the warning, the focus, the text left
// in the edit, the preview's paints and, in some tests, the drawn result. Most tests run a script
// inside runOnPolarPage and close with Cancel; those that need the command or its lines press OK
// or Enter and look afterwards. A refused value stays in its edit, so a test must type a good one
// before it moves on to a step that checks the page. Limit checking is a host variable that tests
// set themselves, before or while the dialog is open.
std::wstring countWarning() { return moduleText(IDS_COUNT_OUT_OF_RANGE, {L"2", L"32767"}); }

TEST_F(PolarEditsTest, TheCountIsReadAsFarAsItsDigitsGo) {
  struct Case {
    const wchar_t* typed;
    const wchar_t* shown;  // null: refused
  };
  // 2 to 32767 is the accepted range, so 32767 passes and 32768 does not. 4294967298 is 2 to the
  // 32nd power plus 2: cut to 32 bits it would become 2 and wrongly pass.
  const Case cases[] = {{L"12abc", L"12"}, {L" 7", L"7"},       {L"32767", L"32767"},
                        {L"abc", nullptr}, {L"", nullptr},      {L"0", nullptr},
                        {L"-3", nullptr},  {L"32768", nullptr}, {L"4294967298", nullptr}};
  runOnPolarPage([&](HWND dialog) {
    HWND count = waitForControl(dialog, IDC_ITEM_COUNT);
    for (const Case& c : cases) {
      step("count \"" + toUtf8(c.typed) + "\"", [&] {
        if (!c.shown) {
          expectRefused(dialog, IDC_ITEM_COUNT, c.typed, countWarning(), IDC_ITEM_COUNT);
          return;
        }
        enterText(count, c.typed);
        EXPECT_FALSE(messageBoxOpen());
        EXPECT_EQ(windowText(count), c.shown);
      });
    }
    // The last case leaves a refused text behind, and OK would meet it; a good count lets the
    // dialog close.
    enterText(count, L"6");
    click(waitForControl(dialog, IDOK));
    waitDestroyed(dialog);
  });
  // The selected line is one of the six items, so the drawing holds six lines and not seven.
  EXPECT_EQ(drawnLines().size(), 6u);
}

TEST_F(PolarEditsTest, OneItemIsRefusedWithTheMessageItsAnglesCallFor) {
  runOnPolarPage([&](HWND dialog) {
    step("method 0: only the count can be corrected", [&] {
      expectRefused(dialog, IDC_ITEM_COUNT, L"1", countWarning(), IDC_ITEM_COUNT);
      // A good count has to be in place before the next step leaves the edit to change the method.
      enterText(waitForControl(dialog, IDC_ITEM_COUNT), L"4");
    });
    step("method 1: an item angle equal to a full-circle fill", [&] {
      chooseMethod(dialog, 1);
      // A typed full turn between items leaves room for one item, which the click on the
      // count edit has checked with the whole page.
      enterText(waitForControl(dialog, IDC_ITEM_ANGLE), L"0");
      // The typed 0 is read as a full circle. A fill of 360 divided by steps of 360 leaves a count
      // of 1.
      EXPECT_EQ(windowText(waitForControl(dialog, IDC_ITEM_ANGLE)), L"360");
      EXPECT_EQ(windowText(waitForControl(dialog, IDC_FILL_ANGLE)), L"360");
      EXPECT_EQ(windowText(waitForControl(dialog, IDC_ITEM_COUNT)), L"1");
      click(waitForControl(dialog, IDC_ITEM_COUNT));
      EXPECT_EQ(answerWarning(), moduleText(IDS_ONE_ITEM_ITEM_ANGLE));
      regainForeground(dialog);
      // The focus goes to the item angle, the value to correct, although the click was on the
      // count.
      waitFocus(waitForControl(dialog, IDC_ITEM_ANGLE));
    });
    closeWithCancel(dialog);
  });
}

TEST_F(PolarEditsTest, BadDistancesAndAnglesAreRefusedWithTheirMessages) {
  struct Case {
    int method;
    int edit;
    const wchar_t* text;
    UINT warning;
  };
  const Case cases[] = {{0, IDC_CENTER_X, L"abc", IDS_BAD_CENTER},
                        {0, IDC_CENTER_Y, L"1,2", IDS_BAD_CENTER},
                        {0, IDC_BASE_POINT_X, L"abc", IDS_BAD_BASE_POINT},
                        {0, IDC_BASE_POINT_Y, L"x", IDS_BAD_BASE_POINT},
                        {0, IDC_FILL_ANGLE, L"abc", IDS_BAD_FILL_ANGLE},
                        {1, IDC_ITEM_ANGLE, L"abc", IDS_BAD_ITEM_ANGLE},
                        {1, IDC_ITEM_ANGLE, L"-30", IDS_ITEM_ANGLE_NOT_POSITIVE}};
  runOnPolarPage([&](HWND dialog) {
    // The base point edits take no input until the default base point is switched off.
    typeBasePoint(dialog);
    for (const Case& c : cases) {
      step("edit " + std::to_string(c.edit) + " \"" + toUtf8(c.text) + "\"", [&] {
        chooseMethod(dialog, c.method);
        HWND edit = waitForControl(dialog, c.edit);
        // Kept so that the case can put it back: the next one may change the method, which would
        // run into a value still refused.
        const std::wstring before = windowText(edit);
        expectRefused(dialog, c.edit, c.text, moduleText(c.warning), c.edit);
        enterText(edit, before);
        // Leaves only this step's lambda when it fails; the loop goes on to the next case.
        ASSERT_FALSE(messageBoxOpen());
      });
    }
    closeWithCancel(dialog);
  });
}

TEST_F(PolarEditsTest, WhileLimitsAreCheckedCoordinatesOnTheLimitsPassAndBeyondThemAreRefused) {
  ShareZVSysVar::setLIMCHECK(1);  // limits (0, 0) to (12, 9)
  struct Case {
    int edit;
    const wchar_t* text;
    bool accepted;
  };
  // Each bound is tried on the limit and just beyond it. The centre opens at (53, 52), outside
  // these limits, yet the first case expects no warning for X = 12: a Y that nobody typed does not
  // count against it.
  const Case cases[] = {{IDC_CENTER_X, L"12", true},     {IDC_CENTER_X, L"12.0001", false},
                        {IDC_CENTER_X, L"0", true},      {IDC_CENTER_X, L"-0.0001", false},
                        {IDC_CENTER_Y, L"9", true},      {IDC_CENTER_Y, L"9.0001", false},
                        {IDC_BASE_POINT_X, L"12", true}, {IDC_BASE_POINT_X, L"12.0001", false},
                        {IDC_BASE_POINT_Y, L"0", true},  {IDC_BASE_POINT_Y, L"-1", false}};
  runOnPolarPage([&](HWND dialog) {
    typeBasePoint(dialog);
    for (const Case& c : cases) {
      step("edit " + std::to_string(c.edit) + " \"" + toUtf8(c.text) + "\"", [&] {
        const bool center = c.edit == IDC_CENTER_X || c.edit == IDC_CENTER_Y;
        if (c.accepted) {
          enterText(waitForControl(dialog, c.edit), c.text);
          EXPECT_FALSE(messageBoxOpen());
          return;
        }
        expectRefused(dialog, c.edit, c.text,
                      moduleText(center ? IDS_BAD_CENTER : IDS_BAD_BASE_POINT), c.edit);
        // 1 lies within both ranges, 0 to 12 for X and 0 to 9 for Y, so it serves as the good
        // value for each of the four edits.
        enterText(waitForControl(dialog, c.edit), L"1");
        ASSERT_FALSE(messageBoxOpen());
      });
    }
    closeWithCancel(dialog);
  });
}

// The variable is read at each check: switched on while the dialog is open (here while it
// has stepped aside for a pick, on the host's thread), it applies to the next value.
TEST_F(PolarEditsTest, LimitCheckingSwitchedOnWhileTheDialogIsOpenAppliesAtOnce) {
  runOnPolarPage([&](HWND dialog) {
    // 100 is far beyond the limits and passes because checking is still off; 99 below is refused
    // for the same edit, so only the switch can account for the difference.
    enterText(waitForControl(dialog, IDC_CENTER_X), L"100");
    EXPECT_FALSE(messageBoxOpen());
    ScriptInput script({ScriptInput::escape()});
    // Runs when the pick asks for its point, just before the escape is handed over. The pick
    // itself therefore brings in no value that could blur the result.
    script.beforeEachResponse([] { ShareZVSysVar::setLIMCHECK(1); });
    clickPick(dialog, IDC_PICK_CENTER);
    expectRefused(dialog, IDC_CENTER_X, L"99", moduleText(IDS_BAD_CENTER), IDC_CENTER_X);
    closeWithCancel(dialog);
  });
}

TEST_F(PolarEditsTest, WithoutLimitCheckingOrWithoutADrawingAnyCoordinatePasses) {
  for (bool drawing : {true, false}) {
    SCOPED_TRACE(drawing ? "limit checking off" : "limit checking on, no drawing");
    startOver();
    ShareZVSysVar::setLIMCHECK(drawing ? 0 : 1);
    if (!drawing) {
      // The selection is emptied first, since the selected line lives in the drawing that is about
      // to go.
      preselect({});
      zvdbHostApplicationServices()->replaceWorkingDatabase(nullptr);
    }
    runOnPolarPage([&](HWND dialog) {
      HWND centerX = waitForControl(dialog, IDC_CENTER_X);
      enterText(centerX, L"-1000");
      EXPECT_FALSE(messageBoxOpen());
      EXPECT_EQ(windowText(centerX), displayedDistance(-1000));
      closeWithCancel(dialog);
    });
    // The next round's startOver adds a line again and needs a working drawing for it.
    zvdbHostApplicationServices()->replaceWorkingDatabase(std::make_unique<ZvDbDatabase>());
  }
}

// The check commits what the edit holds but leaves its text, and repaints nothing; leaving
// the edit afterwards commits it once more and shows it in display form.
TEST_F(PolarEditsTest, TheWholePageCheckRewritesAndRepaintsNothing) {
  runOnPolarPage([&](HWND dialog) {
    PaneWatch pane(waitForControl(dialog, IDC_PREVIEW_PANE));
    HWND centerX = waitForControl(dialog, IDC_CENTER_X);
    replaceText(centerX, L"5.5");
    waitIdle();
    // Typing and its after-effects are over by now, so any paint counted from here on comes from
    // the check.
    pane.resetPaints();
    // Alt+Q is no mnemonic of the dialog.
    pressKey('Q', kAlt);
    waitIdle();
    EXPECT_FALSE(messageBoxOpen());
    EXPECT_EQ(windowText(centerX), L"5.5");
    EXPECT_EQ(pane.paints(), 0);
    pressKey(VK_TAB);
    waitIdle();
    EXPECT_EQ(windowText(centerX), displayedDistance(5.5));
    EXPECT_GT(pane.paints(), 0);
    // An exact comparison is fine here, as 5.5 has an exact binary form.
    EXPECT_EQ(pane.lastPainted().centerX, 5.5);
    closeWithCancel(dialog);
  });
}

TEST_F(PolarEditsTest, ARefusedCountIsRefusedAgainByAnAltKeyWithoutBeingTouched) {
  runOnPolarPage([&](HWND dialog) {
    // The 0 stays in the edit after its warning is answered. Nothing is typed before Alt+R, so the
    // second warning shows that a refused value is checked again even without a new change.
    expectRefused(dialog, IDC_ITEM_COUNT, L"0", countWarning(), IDC_ITEM_COUNT);
    HWND rectangular = waitForControl(dialog, IDC_TYPE_RECTANGULAR);
    // Alt+R is the rectangular radio's mnemonic.
    pressKey('R', kAlt);
    EXPECT_EQ(answerWarning(), countWarning());
    regainForeground(dialog);
    EXPECT_FALSE(isChecked(rectangular)) << "the key reached the dialog";
    enterText(waitForControl(dialog, IDC_ITEM_COUNT), L"3");
    pressKey('R', kAlt);
    waitIdle();
    EXPECT_FALSE(messageBoxOpen());
    EXPECT_TRUE(isChecked(rectangular)) << "with good values the key goes through";
    closeWithCancel(dialog);
  });
}

TEST_F(PolarEditsTest, EnterChecksTheFocusedEditOnlyWithObjectsSelected) {
  runOnPolarPage([&](HWND dialog) {
    HWND centerX = waitForControl(dialog, IDC_CENTER_X);
    replaceText(centerX, L"abc");
    pressKey(VK_RETURN);
    EXPECT_EQ(answerWarning(), moduleText(IDS_BAD_CENTER));
    regainForeground(dialog);
    waitFocus(centerX);
    EXPECT_TRUE(IsWindowVisible(dialog)) << "the refused Enter was eaten";
    replaceText(centerX, L"5");
    pressKey(VK_RETURN);
    waitDestroyed(dialog);
  });
  const std::vector<std::wstring> arguments = arrayArguments();
  ASSERT_GE(arguments.size(), 4u);
  // Only X was typed. Y is the default: halfway between 4.5 and 100 is 52.25, which reaches the
  // command as the whole number 52.
  EXPECT_EQ(arguments[3], commandNumber(5.0) + L"," + commandNumber(52.0));

  // The second half needs the opening values and an empty selection, so the fixture is set up anew
  // before the selection is cleared.
  startOver();
  preselect({});
  runOnPolarPage([&](HWND dialog) {
    HWND centerX = waitForControl(dialog, IDC_CENTER_X);
    replaceText(centerX, L"abc");
    pressKey(VK_RETURN);
    waitIdle();
    EXPECT_FALSE(messageBoxOpen()) << "nothing selected: Enter goes on unchecked";
    // The dialog is still there with the focus unmoved, so Enter neither warned nor closed it.
    EXPECT_EQ(focus(), centerX);
    closeWithCancel(dialog);
  });
}

// Until the user gives a centre the default centre follows the base point; typing in a
// centre edit, even the text it had, gives one.
TEST_F(PolarEditsTest, TypingInACentreEditStopsTheCentreFollowingTheBasePoint) {
  // The view centre (6, 4.5) and the selected line's start (100, 100): centre (53, 52).
  runOnPolarPage([&](HWND dialog) {
    PaneWatch pane(waitForControl(dialog, IDC_PREVIEW_PANE));
    HWND centerX = waitForControl(dialog, IDC_CENTER_X);
    HWND centerY = waitForControl(dialog, IDC_CENTER_Y);
    EXPECT_EQ(windowText(centerX), displayedDistance(53));
    EXPECT_EQ(windowText(centerY), displayedDistance(52));
    typeBasePoint(dialog);
    EXPECT_EQ(windowText(waitForControl(dialog, IDC_BASE_POINT_X)), displayedDistance(100))
        << "unchecking keeps the default base point to start from";

    // The default centre is halfway between view centre and base point: (6 + 0) / 2 = 3.
    enterText(waitForControl(dialog, IDC_BASE_POINT_X), L"0");
    EXPECT_EQ(windowText(centerX), displayedDistance(3))
        << "the default centre follows the base point";
    EXPECT_EQ(pane.lastPainted().basePointX, 0.0);
    EXPECT_EQ(pane.lastPainted().centerX, 53.0) << "the pane's centre is copied only with a centre";

    // The same text typed again is enough to make the centre the user's own, and from then on the
    // pane gets it too.
    enterText(centerY, windowText(centerY));
    EXPECT_EQ(pane.lastPainted().centerX, 3.0);
    // A centre that still followed would move to (6 + 20) / 2 = 13.
    enterText(waitForControl(dialog, IDC_BASE_POINT_X), L"20");
    EXPECT_EQ(windowText(centerX), displayedDistance(3)) << "the centre no longer follows";
    closeWithCancel(dialog);
  });
}

TEST_F(PolarEditsTest, LeavingEditsTheUserHasNotTouchedChangesNothing) {
  const std::vector<int> edits = {IDC_CENTER_X,   IDC_CENTER_Y,     IDC_ITEM_COUNT,  IDC_FILL_ANGLE,
                                  IDC_ITEM_ANGLE, IDC_BASE_POINT_X, IDC_BASE_POINT_Y};
  // An edit that is disabled under a method is skipped there, so the second method can reach edits
  // the first leaves out. Clearing the default base point brings its two edits into the round.
  for (int method : {0, 1}) {
    SCOPED_TRACE(method);
    startOver();
    runOnPolarPage([&](HWND dialog) {
      chooseMethod(dialog, method);
      typeBasePoint(dialog);
      expectPassingThroughChangesNothing(dialog, edits);
      closeWithCancel(dialog);
    });
  }
}

}  // namespace
