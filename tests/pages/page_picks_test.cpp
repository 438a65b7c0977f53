// The rectangular page's pick buttons: the dialog steps aside, the host's prompts are
// answered by a script, and the picked values come back into the page and the command;
// a cancelled pick changes nothing.
#include <cmath>
#include <string>
#include <vector>

#include "page_fixture.h"
#include "resource_ids.h"
#include "script_input.h"

namespace {

using namespace zvtest;

// Runs one pick per dialog and compares three views of its result: the prompts asked, the texts
// shown in the page, and the numbers the array command received. pick() queues the answers, opens
// the dialog, clicks the button, reads the edits once the dialog is back, and presses OK so that
// the command runs. The tests then check the returned PickRun against display texts and the
// journal against 16-decimal texts. Tests that loop over cases call startOver first, so that each
// case begins with the default values and an empty journal.
struct PickRun {
  std::vector<std::wstring> prompts;
  // Starts true and is only ever cleared, so it proves nothing unless prompts were asked; the test
  // checks those as well.
  bool hiddenWhileAsked = true;
  std::wstring rowOffset, columnOffset, angle;
};

ZvInputEvent typed(const wchar_t* text) { return ScriptInput::line(text); }

class RectangularPagePicksTest : public RectangularPageTest {
 protected:
  // Clicks the pick button while the script answers the host's prompts, reads the page
  // once the dialog is back, and ends the dialog with OK.
  PickRun pick(int button, std::vector<ZvInputEvent> responses) {
    PickRun run;
    ScriptInput script(std::move(responses));
    HWND shown = nullptr;
    // The callback captures shown by reference because the window does not exist yet; it is filled
    // in before the click that leads to the first prompt.
    script.beforeEachResponse([&] {
      if (IsWindowVisible(shown)) run.hiddenWhileAsked = false;
    });
    runWithDialog([&](HWND dialog) {
      shown = dialog;
      click(waitForControl(dialog, button));
      waitVisible(dialog);
      waitIdle();
      // The texts must be read before OK, as the edits are gone once the dialog is destroyed.
      run.rowOffset = windowText(waitForControl(dialog, IDC_ROW_OFFSET));
      run.columnOffset = windowText(waitForControl(dialog, IDC_COLUMN_OFFSET));
      run.angle = windowText(waitForControl(dialog, IDC_ARRAY_ANGLE));
      click(waitForControl(dialog, IDOK));
      waitDestroyed(dialog);
    });
    run.prompts = script.prompts();
    return run;
  }
};

TEST_F(RectangularPagePicksTest, DistancePicksTakeTheFullDistanceWithTheSignOfOneAxis) {
  struct Case {
    const char* label;
    int button;
    const wchar_t* first;
    const wchar_t* second;
    UINT firstPrompt;
    double rowOffset, columnOffset;
  };
  // The points lie 5 apart in three cases, with legs of 3 and 4. Columns take their sign from x
  // and rows from y, and a difference of zero counts as negative: straight up from (0,0) to (0,4)
  // gives a column offset of -4, and level from (0,0) to (3,0) gives a row offset of -3. The
  // offset that was not picked stays at 1.
  const Case cases[] = {
      {"columns, up and left", IDC_PICK_COLUMN_OFFSET, L"0,0", L"-3,4",
       IDS_PROMPT_COLUMN_FIRST_POINT, 1.0, -5.0},
      {"columns, straight up", IDC_PICK_COLUMN_OFFSET, L"0,0", L"0,4",
       IDS_PROMPT_COLUMN_FIRST_POINT, 1.0, -4.0},
      {"columns, right", IDC_PICK_COLUMN_OFFSET, L"2,1", L"5,5", IDS_PROMPT_COLUMN_FIRST_POINT, 1.0,
       5.0},
      {"rows, up", IDC_PICK_ROW_OFFSET, L"1,1", L"4,5", IDS_PROMPT_ROW_FIRST_POINT, 5.0, 1.0},
      {"rows, level", IDC_PICK_ROW_OFFSET, L"0,0", L"3,0", IDS_PROMPT_ROW_FIRST_POINT, -3.0, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    startOver();
    const PickRun run = pick(c.button, {typed(c.first), typed(c.second)});
    EXPECT_EQ(run.prompts, (std::vector<std::wstring>{moduleText(c.firstPrompt),
                                                      moduleText(IDS_PROMPT_SECOND_POINT)}));
    EXPECT_TRUE(run.hiddenWhileAsked);
    EXPECT_EQ(run.rowOffset, displayedDistance(c.rowOffset));
    EXPECT_EQ(run.columnOffset, displayedDistance(c.columnOffset));
    EXPECT_EQ(commandRowDistance(), commandNumber(c.rowOffset));
    EXPECT_EQ(commandColumnDistance(), commandNumber(c.columnOffset));
  }
}

TEST_F(RectangularPagePicksTest, UnitCellTakesTheSignedDifferencesOfItsCorners) {
  // Columns get 4 - 10 = -6 and rows 13 - 10 = 3, so the order of the corners decides the signs.
  const PickRun run = pick(IDC_PICK_UNIT_CELL, {typed(L"10,10"), typed(L"4,13")});
  EXPECT_EQ(run.prompts, (std::vector<std::wstring>{moduleText(IDS_PROMPT_CELL_FIRST_CORNER),
                                                    moduleText(IDS_PROMPT_CELL_OTHER_CORNER)}));
  EXPECT_EQ(run.rowOffset, displayedDistance(3.0));
  EXPECT_EQ(run.columnOffset, displayedDistance(-6.0));
  EXPECT_EQ(commandRowDistance(), commandNumber(3.0));
  EXPECT_EQ(commandColumnDistance(), commandNumber(-6.0));
}

TEST_F(RectangularPagePicksTest, PickedAngleTurnsTheArray) {
  const PickRun run = pick(IDC_PICK_ARRAY_ANGLE, {typed(L"30")});
  EXPECT_EQ(run.prompts, std::vector<std::wstring>{moduleText(IDS_PROMPT_ARRAY_ANGLE)});
  EXPECT_EQ(run.angle, L"30");
  const double a = 30.0 * std::acos(-1.0) / 180.0;
  // With the default column offset of 1 the second column's line starts at about (100.866, 100.5).
  EXPECT_TRUE(lineStartsAt(kLineX + std::cos(a), kLineY + std::sin(a)))
      << "the second column lies at 30 degrees";
}

// A picked value is shown in display form but kept exactly: nothing reads the shown text
// back unless the user types in the edit.
TEST_F(RectangularPagePicksTest, PickedDistanceIsKeptExactlyNotAsShown) {
  const PickRun run = pick(IDC_PICK_ROW_OFFSET, {typed(L"0,0"), typed(L"0,0.1234567890123")});
  EXPECT_EQ(run.rowOffset, displayedDistance(0.1234567890123));
  EXPECT_NE(run.rowOffset, L"0.1234567890123") << "the test needs a value that the display rounds";
  EXPECT_EQ(commandRowDistance(), commandNumber(0.1234567890123));
}

TEST_F(RectangularPagePicksTest, CancelledPickChangesNothing) {
  struct Case {
    const char* label;
    int button;
    std::vector<ZvInputEvent> responses;
    size_t promptsAsked;
  };
  // clang-format off
  const Case cases[] = {
      {"angle", IDC_PICK_ARRAY_ANGLE, {ScriptInput::escape()}, 1},
      {"row distance, first point", IDC_PICK_ROW_OFFSET, {ScriptInput::escape()}, 1},
      {"column distance, second point", IDC_PICK_COLUMN_OFFSET, {typed(L"0,0"), ScriptInput::escape()}, 2},
      {"unit cell, other corner", IDC_PICK_UNIT_CELL, {typed(L"10,10"), ScriptInput::escape()}, 2},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    startOver();
    const PickRun run = pick(c.button, c.responses);
    // The count shows that the escape struck at the intended prompt; in the two-prompt cases a
    // first point had already been given and must be dropped.
    EXPECT_EQ(run.prompts.size(), c.promptsAsked);
    EXPECT_EQ(run.rowOffset, displayedDistance(1.0));
    EXPECT_EQ(run.columnOffset, displayedDistance(1.0));
    EXPECT_EQ(run.angle, L"0");
    // OK still runs the command after a cancelled pick, so the defaults must arrive there too.
    EXPECT_EQ(commandRowDistance(), commandNumber(1.0));
    EXPECT_EQ(commandColumnDistance(), commandNumber(1.0));
  }
}

}  // namespace
