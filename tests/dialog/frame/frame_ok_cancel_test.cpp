// How the Array dialog ends: OK builds the array from the values as the user left them
// and remembers them, unless the array would have too many objects; Cancel builds
// nothing, however the values stand, and clears the selection in the drawing.
#include <algorithm>
#include <memory>

#include "frame_fixture.h"
#include "resource_ids.h"
#include "zvcore_host.h"
#include "zvcore_journal.h"
#include "zvcore_selection.h"
#include "zvcore_variables.h"
#include "zvdb_dxf.h"

namespace {

using namespace zvtest;

bool ranArrayCommand() {
  for (const ZvCommandRun& run : zvcoreCommandJournal()) {
    if (run.name == L"_.-ARRAY") return true;
  }
  return false;
}

using FrameOkCancelTest = ArrayFrameTest;

TEST_F(FrameOkCancelTest, OkBuildsTheArrayAndTheNextDialogStartsFromItsValues) {
  preselect({addLine(0, 0)});
  runWithDialog([&](HWND dialog) {
    typeInto(waitForControl(dialog, IDC_ROWS), L"2");
    click(waitForControl(dialog, IDOK));
    waitDestroyed(dialog);
  });
  EXPECT_EQ(entityCount(), 2u * 4u);
  EXPECT_EQ(zvcoreLiveSelectionSetCount(), 0);
  EXPECT_EQ(rowsOfNextDialog(), L"2");
}

TEST_F(FrameOkCancelTest, OkOverTheObjectLimitWarnsOnceKeepsTheDialogAndSavesNothing) {
  ShareZVSysVar::setMAXARRAY(10);
  preselect({addLine(0, 0)});
  runWithDialog([&](HWND dialog) {
    typeInto(waitForControl(dialog, IDC_ROWS), L"5");
    click(waitForControl(dialog, IDOK));
    EXPECT_EQ(answerWarning(), moduleText(IDS_TOO_MANY, {L"20", L"10"}));
    waitIdle();
    EXPECT_FALSE(messageBoxOpen());
    EXPECT_TRUE(isVisible(dialog));
    click(waitForControl(dialog, IDCANCEL));
    waitDestroyed(dialog);
  });
  EXPECT_EQ(entityCount(), 1u);
  EXPECT_FALSE(ranArrayCommand());
  EXPECT_EQ(rowsOfNextDialog(), L"4");
}

// The limit counts items, not objects: three objects in 200 x 300 items are within the
// default of 100000, and the array the dialog lets through is built whole.
TEST_F(FrameOkCancelTest, ManyObjectsWithinTheItemLimitAreAllArrayed) {
  preselect({addLine(0, 0), addLine(0, 0.25), addLine(0, 0.5)});
  runWithDialog([&](HWND dialog) {
    typeInto(waitForControl(dialog, IDC_ROWS), L"200");
    typeInto(waitForControl(dialog, IDC_COLUMNS), L"300");
    click(waitForControl(dialog, IDOK));
    waitDestroyed(dialog, Timeout{60000});
  });
  EXPECT_EQ(entityCount(), 3u * 200u * 300u);
  EXPECT_EQ(zvcoreCommandJournal().back().result, ZV_NORMAL);
}

// 32767 x 32767 items are within the largest MAXARRAY but not within any memory: the
// engine refuses the array and leaves nothing of it, and the host goes on working.
TEST_F(FrameOkCancelTest, AnArrayBeyondMemoryIsRefusedAndTheHostGoesOn) {
  ShareZVSysVar::setMAXARRAY(2147483647);
  preselect({addLine(0, 0)});
  const std::string before = zvdbDxfText(*zvdbHostApplicationServices()->workingDatabase());
  runWithDialog([&](HWND dialog) {
    typeInto(waitForControl(dialog, IDC_ROWS), L"32767");
    typeInto(waitForControl(dialog, IDC_COLUMNS), L"32767");
    click(waitForControl(dialog, IDOK));
    waitDestroyed(dialog, Timeout{60000});
  });
  const std::vector<ZvCommandRun> journal = zvcoreCommandJournal();
  const auto arrayRun = std::find_if(journal.begin(), journal.end(), [](const ZvCommandRun& run) {
    return run.name == L"_.-ARRAY";
  });
  ASSERT_NE(arrayRun, journal.end());
  EXPECT_EQ(arrayRun->result, ZV_ERROR);
  EXPECT_NE(zvcoreCommandLineText().find(L"not enough memory for an array of 1073676289 items"),
            std::wstring::npos);
  EXPECT_EQ(zvdbDxfText(*zvdbHostApplicationServices()->workingDatabase()), before);
  EXPECT_EQ(zvcoreLiveSelectionSetCount(), 0);
  preselect({addLine(0, 2)});
  runWithDialog([&](HWND dialog) {
    typeInto(waitForControl(dialog, IDC_ROWS), L"2");
    typeInto(waitForControl(dialog, IDC_COLUMNS), L"1");
    click(waitForControl(dialog, IDOK));
    waitDestroyed(dialog);
  });
  EXPECT_EQ(entityCount(), 3u) << "the next array is built";
}

// Enter while the rows edit still has the focus: the typed value is committed before the
// object limit is checked, so the check and the array agree with what the user sees.
TEST_F(FrameOkCancelTest, EnterInTheRowsEditChecksTheTypedValue) {
  struct Case {
    const char* label;
    const wchar_t* rows;
    UINT warning;  // 0: none, the array is built
    std::vector<std::wstring> warningValues;
    size_t entities;
  };
  // clang-format off
  const Case cases[] = {
      {"within the limit", L"2", 0, {}, 2 * 4},
      {"over the limit", L"3", IDS_TOO_MANY, {L"12", L"10"}, 1},
      {"no number", L"x", IDS_COUNT_OUT_OF_RANGE, {L"1", L"32767"}, 1},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    zvdbHostApplicationServices()->replaceWorkingDatabase(std::make_unique<ZvDbDatabase>());
    ShareZVSysVar::setMAXARRAY(10);
    preselect({addLine(0, 0)});
    runWithDialog([&](HWND dialog) {
      typeInto(waitForControl(dialog, IDC_ROWS), c.rows);
      pressKey(VK_RETURN);
      if (c.warning) {
        EXPECT_EQ(answerWarning(), moduleText(c.warning, c.warningValues));
        waitIdle();
        EXPECT_FALSE(messageBoxOpen());
        EXPECT_TRUE(isVisible(dialog));
        click(waitForControl(dialog, IDCANCEL));
      }
      waitDestroyed(dialog);
    });
    EXPECT_EQ(entityCount(), c.entities);
  }
}

TEST_F(FrameOkCancelTest, CancelBuildsNothingAndClearsTheSelectionInTheDrawing) {
  preselect({addLine(0, 0), addLine(0, 2)});
  runWithDialog([&](HWND dialog) {
    typeInto(waitForControl(dialog, IDC_ROWS), L"x");
    click(waitForControl(dialog, IDCANCEL));
    waitDestroyed(dialog);
  });
  EXPECT_EQ(entityCount(), 2u);
  EXPECT_FALSE(ranArrayCommand());
  EXPECT_TRUE(zvcorePickfirstEntities().empty());
  EXPECT_EQ(zvcoreLiveSelectionSetCount(), 0);
}

// A press on Cancel released beside it clicks nothing: the values are checked as for any
// other click, and the edit the user typed in gets the focus back.
TEST_F(FrameOkCancelTest, PressOnCancelReleasedBesideIt) {
  preselect({addLine(0, 0)});
  runWithDialog([&](HWND dialog) {
    HWND rows = waitForControl(dialog, IDC_ROWS);
    const POINT beside = centreOf(waitForControl(dialog, IDC_PREVIEW_PANE));
    typeInto(rows, L"x");
    pressOn(waitForControl(dialog, IDCANCEL));
    releaseAt(beside);
    EXPECT_EQ(answerWarning(), moduleText(IDS_COUNT_OUT_OF_RANGE, {L"1", L"32767"}));
    regainForeground(dialog);
    waitFocus(rows);
    pressKey(VK_HOME);
    pressKey(VK_END, kShift);
    typeText(L"2");
    pressOn(waitForControl(dialog, IDCANCEL));
    releaseAt(beside);
    waitIdle();
    EXPECT_FALSE(messageBoxOpen());
    waitFocus(rows);
    click(waitForControl(dialog, IDOK));
    waitDestroyed(dialog);
  });
  EXPECT_EQ(entityCount(), 2u * 4u);
}

// The press on Cancel holds validation back until its release; when the capture goes
// elsewhere first, the release never comes to the dialog, and the edits must validate and
// store their values again all the same.
TEST_F(FrameOkCancelTest, CaptureLostWhileCancelIsPressed) {
  preselect({addLine(0, 0)});
  UiThreadHelper popup;
  runWithDialog([&](HWND dialog) {
    HWND rows = waitForControl(dialog, IDC_ROWS);
    pressOn(waitForControl(dialog, IDCANCEL));
    waitIdle();
    // A window popping up under the held button takes the mouse.
    popup.run([&] { SetCapture(popup.window()); });
    waitIdle();
    releaseAt(centreOf(waitForControl(dialog, IDC_PREVIEW_PANE)));
    waitIdle();
    EXPECT_TRUE(isVisible(dialog));
    // Keys only from here: a click would end the hold by itself.
    pressKey('W', kAlt);
    waitFocus(rows);
    pressKey(VK_HOME);
    pressKey(VK_END, kShift);
    typeText(L"3");
    pressKey(VK_TAB);
    waitIdle();
    pressKey(VK_RETURN);
    waitDestroyed(dialog);
  });
  EXPECT_EQ(entityCount(), 3u * 4u) << "the rows typed after the lost capture are the ones arrayed";
}

}  // namespace
