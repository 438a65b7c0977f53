// What the rectangular page does with typed values: counts checked when their edit loses
// the focus, distances and the angle read in the drawing's units and shown again in them,
// Alt keys held back while a value is bad, and F1 on an edit.
#include <string>

#include "page_fixture.h"
#include "resource_ids.h"
#include "zvcore_host.h"
#include "zvcore_journal.h"
#include "zvcore_variables.h"

namespace {

using namespace zvtest;

using RectangularPageEditsTest = RectangularPageTest;

// Types into the rectangular page's edits with real keys and checks three results: the text left
// in the edit, the warning box if one comes, and the arguments the command finally receives.
// runWithDialog runs the command and hands the open dialog to the script, which must close it; OK
// is used where the command's values are checked afterwards, Cancel where only the dialog matters.
// An edit is checked when it loses the focus, so most steps type a text and then press Tab.
std::wstring countWarning() { return moduleText(IDS_COUNT_OUT_OF_RANGE, {L"1", L"32767"}); }

void closeWithOk(HWND dialog) {
  click(waitForControl(dialog, IDOK));
  // Waits until the window has gone, so the script does not end with the dialog still closing.
  waitDestroyed(dialog);
}

TEST_F(RectangularPageEditsTest, RowsAndColumnsRefuseTextsThatAreNotAWholeNumberInRange) {
  // 32768 is one above the largest count. 4294967297 is 2^32 + 1, which would pass as 1 if the
  // conversion wrapped at 32 bits.
  const wchar_t* const refused[] = {L"0", L"", L"+3", L" 3", L"32768", L"4294967297"};
  runWithDialog([&](HWND dialog) {
    for (int id : {IDC_ROWS, IDC_COLUMNS}) {
      HWND edit = waitForControl(dialog, id);
      for (const wchar_t* text : refused) {
        step("edit " + std::to_string(id) + " \"" + toUtf8(text) + "\"", [&] {
          replaceText(edit, text);
          pressKey(VK_TAB);
          EXPECT_EQ(answerWarning(), countWarning());
          waitFocus(edit);
          // Gives a second warning time to appear before the next line checks that there is none.
          waitIdle();
          EXPECT_FALSE(messageBoxOpen()) << "one warning per refusal";
          EXPECT_EQ(windowText(edit), text) << "the refused text stays for correcting";
          EXPECT_TRUE(wholeTextSelected(edit));
        });
      }
      // A good value is needed before moving on: with a refused text left in it, the edit would
      // warn again when the next one takes the focus.
      enterText(edit, L"2");
      ASSERT_FALSE(messageBoxOpen());
    }
    closeWithOk(dialog);
  });
  EXPECT_EQ(commandRows(), L"2");
  EXPECT_EQ(commandColumns(), L"2");
}

TEST_F(RectangularPageEditsTest, RowsAndColumnsAcceptTheLargestCountAndLeadingZeros) {
  runWithDialog([&](HWND dialog) {
    // The order matters. The largest counts are only typed and then replaced by 007 and 003 before
    // OK; left in place they would ask for 32767 x 32767 items, over a thousand million.
    for (const auto& [id, text] : {std::pair{IDC_ROWS, L"32767"}, std::pair{IDC_COLUMNS, L"32767"},
                                   std::pair{IDC_ROWS, L"007"}, std::pair{IDC_COLUMNS, L"003"}}) {
      step(toUtf8(text), [&] {
        enterText(waitForControl(dialog, id), text);
        EXPECT_FALSE(messageBoxOpen());
      });
    }
    closeWithOk(dialog);
  });
  EXPECT_EQ(commandRows(), L"7");
  EXPECT_EQ(commandColumns(), L"3");
  // 7 rows by 3 columns make 21, the original line being one of them.
  EXPECT_EQ(entityCount(), 21u);
}

TEST_F(RectangularPageEditsTest, TypedDistanceIsReadAndShownAgainInTheCurrentUnits) {
  // LUNITS 2 is decimal and 4 architectural, so the same typed -2.5 is shown again in two
  // different forms.
  for (int units : {2, 4}) {
    SCOPED_TRACE(units);
    // Drops the previous round's command, so that the check after the dialog reads this round's.
    zvcoreClearCommandJournal();
    ShareZVSysVar::setLUNITS(units);
    runWithDialog([&](HWND dialog) {
      HWND rowOffset = waitForControl(dialog, IDC_ROW_OFFSET);
      replaceText(rowOffset, L"-2.5");
      pressKey(VK_TAB);
      waitIdle();
      EXPECT_FALSE(messageBoxOpen());
      EXPECT_EQ(windowText(rowOffset), displayedDistance(-2.5));
      closeWithOk(dialog);
    });
    // The units change only the display; the command gets the same number in both rounds.
    EXPECT_EQ(commandRowDistance(), commandNumber(-2.5));
  }
}

TEST_F(RectangularPageEditsTest, BadDistanceOrAngleWarnsKeepsTheFocusAndCommitsNothing) {
  struct Case {
    int edit;
    UINT warning;
  };
  const Case cases[] = {{IDC_ROW_OFFSET, IDS_BAD_ROW_OFFSET},
                        {IDC_COLUMN_OFFSET, IDS_BAD_COLUMN_OFFSET},
                        {IDC_ARRAY_ANGLE, IDS_BAD_ARRAY_ANGLE}};
  runWithDialog([&](HWND dialog) {
    for (const Case& c : cases) {
      step("edit " + std::to_string(c.edit), [&] {
        HWND edit = waitForControl(dialog, c.edit);
        // Kept so that the edit can be made valid again; otherwise the focus could not leave it
        // for the next case.
        const std::wstring before = windowText(edit);
        replaceText(edit, L"abc");
        pressKey(VK_TAB);
        EXPECT_EQ(answerWarning(), moduleText(c.warning));
        waitFocus(edit);
        waitIdle();
        EXPECT_FALSE(messageBoxOpen());
        EXPECT_EQ(windowText(edit), L"abc");
        replaceText(edit, before);
        pressKey(VK_TAB);
        waitIdle();
        ASSERT_FALSE(messageBoxOpen());
      });
    }
    closeWithOk(dialog);
  });
  // Still the distances the dialog opened with: the refused texts left no trace.
  EXPECT_EQ(commandRowDistance(), commandNumber(1.0));
  EXPECT_EQ(commandColumnDistance(), commandNumber(1.0));
}

TEST_F(RectangularPageEditsTest, AFullTurnTypedAsTheAngleIsStoredAsZero) {
  runWithDialog([&](HWND dialog) {
    HWND angle = waitForControl(dialog, IDC_ARRAY_ANGLE);
    replaceText(angle, L"360");
    pressKey(VK_TAB);
    waitIdle();
    // A stored full turn would be shown as 360 again.
    EXPECT_EQ(windowText(angle), L"0");
    // Tab had moved the focus on, so Shift+Tab steps back to the angle for the second value.
    pressKey(VK_TAB, kShift);
    waitFocus(angle);
    // Whole turns are dropped and the sign is kept: -450 is -360 - 90, which leaves -90.
    replaceText(angle, L"-450");
    pressKey(VK_TAB);
    waitIdle();
    EXPECT_EQ(windowText(angle), L"-90");
    closeWithOk(dialog);
  });
  // Minus a quarter turn: the second column lies below the first.
  EXPECT_TRUE(lineStartsAt(kLineX, kLineY - 1.0));
}

TEST_F(RectangularPageEditsTest, AltKeyWhileColumnsHoldLettersWarnsAndIsSwallowed) {
  runWithDialog([&](HWND dialog) {
    HWND columns = waitForControl(dialog, IDC_COLUMNS);
    HWND polar = waitForControl(dialog, IDC_TYPE_POLAR);
    replaceText(columns, L"ab");
    // Alt+O is the polar radio's mnemonic.
    pressKey('O', kAlt);
    EXPECT_EQ(answerWarning(), countWarning());
    waitFocus(columns);
    waitIdle();
    EXPECT_FALSE(messageBoxOpen());
    EXPECT_FALSE(isChecked(polar)) << "the key reached the dialog";
    // The edit belongs to the rectangular page, so seeing it shows that the page has not changed.
    EXPECT_TRUE(isVisible(columns));
    // The same key again with a valid count: this shows that it does reach the radio, and that the
    // bad text was what held it back before.
    replaceText(columns, L"3");
    pressKey('O', kAlt);
    waitIdle();
    EXPECT_FALSE(messageBoxOpen());
    EXPECT_TRUE(isChecked(polar)) << "with good values the key goes through";
    closeWithCancel(dialog);
  });
}

TEST_F(RectangularPageEditsTest, F1InAnEditOpensThatEditsTopic) {
  runWithDialog([&](HWND dialog) {
    for (const auto& [id, topic] :
         {std::pair{IDC_ROWS, L"ARRY_1037"}, std::pair{IDC_ARRAY_ANGLE, L"ARRY_1005"}}) {
      // F1 goes to the window with the focus, so the edit is clicked first.
      click(waitForControl(dialog, id));
      // The count shows that this key press made exactly one help call; the topic alone could be
      // left over from an earlier one.
      const int callsBefore = zvcoreLastHelpCall().count;
      pressKey(VK_F1);
      waitIdle();
      const ZvHelpCall call = zvcoreLastHelpCall();
      EXPECT_EQ(call.count, callsBefore + 1);
      EXPECT_EQ(call.topic, topic);
    }
    closeWithCancel(dialog);
  });
}

// Grey copy boxes of the schematic left and right of the pane's centre.
struct CopiesSeen {
  // Both fields count pixels, not boxes, so the tests only compare them with zero.
  int left = 0;
  int right = 0;
};

CopiesSeen copiesIn(HWND pane) {
  // One capture serves both counts, so left and right come from the same moment.
  const Image picture = captureClient(pane);
  CopiesSeen seen;
  // Only the exact grey counts, not blended shades near it. The middle column belongs to the
  // right: in a pane 101 wide, x 50 is right and 49 is left.
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.pixel(x, y) == RGB(128, 128, 128))
        ++(x < picture.width() / 2 ? seen.left : seen.right);
  return seen;
}

TEST_F(RectangularPageEditsTest, CommittedValuesReachThePreviewAtOnce) {
  runWithDialog([&](HWND dialog) {
    HWND pane = waitForControl(dialog, IDC_PREVIEW_PANE);
    auto commit = [&](int id, const wchar_t* text) { enterText(waitForControl(dialog, id), text); };
    // One row and one column come first as a baseline: finding no grey then proves that nothing
    // else in the pane has this colour, so later hits are copies.
    commit(IDC_ROWS, L"1");
    commit(IDC_COLUMNS, L"1");
    EXPECT_EQ(copiesIn(pane).left + copiesIn(pane).right, 0) << "one row and one column: no copies";
    // With a single row the copies lie along the columns only, which makes left and right a clear
    // test of their direction.
    commit(IDC_COLUMNS, L"3");
    EXPECT_EQ(copiesIn(pane).left, 0);
    EXPECT_GT(copiesIn(pane).right, 0) << "columns to the right";
    commit(IDC_COLUMN_OFFSET, L"-1");
    EXPECT_GT(copiesIn(pane).left, 0) << "a negative distance mirrors the columns";
    EXPECT_EQ(copiesIn(pane).right, 0);
    closeWithCancel(dialog);
  });
}

}  // namespace
