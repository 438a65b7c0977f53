// The order in which the pages' focus logic acts, recorded from real keys and clicks: a
// refused value warns once and takes the focus back, Enter commits the edit before OK's
// path goes on, and a pick hides the dialog, asks, and comes back with the focus where it
// was before the picked value lands.
#include <string>
#include <vector>

#include "dialog_recording.h"
#include "polar_fixture.h"
#include "resource_ids.h"
#include "script_input.h"

namespace {

using namespace zvtest;

const char kEdit[] = "edit";
const char kNext[] = "next";
const char kPage[] = "page";
const char kButton[] = "button";
const char kPrompt[] = "prompt answered";
const char kHost[] = "host";

// The edit's page, whose notifications say when it checks the edit.
Labelled pageOf(HWND dialog, int edit) {
  return {{GetParent(waitForControl(dialog, edit)), kPage}};
}

class FocusOrderTest : public PolarPageTest {
 protected:
  // Types the text into the edit and presses Enter, recording the edit, its page, the host's
  // main window and the controls given until the dialog has gone.
  std::vector<RecordedMessage> recordEnterIn(
      HWND dialog, int edit, const wchar_t* text,
      std::vector<std::pair<int, std::string>> controls = {}) {
    replaceText(waitForControl(dialog, edit), text);
    waitIdle();
    controls.push_back({edit, kEdit});
    Labelled windows = pageOf(dialog, edit);
    windows.push_back({mainWindow(), kHost});
    DialogRecording recording(dialog, controls, windows);
    pressKey(VK_RETURN);
    waitDestroyed(dialog);
    return recording.take();
  }
};

TEST_F(FocusOrderTest, TabOutOfARefusedValueWarnsOnceAndGivesTheFocusBack) {
  struct Case {
    const char* label;
    int edit, next;
    const wchar_t* text;
    UINT warning;
    std::vector<std::wstring> values;
    bool polar;
    bool selectsText;  // the rows and columns warnings select the text to correct
  };
  // clang-format off
  const Case cases[] = {
      {"rows", IDC_ROWS, IDC_COLUMNS, L"0", IDS_COUNT_OUT_OF_RANGE, {L"1", L"32767"}, false, true},
      {"row distance", IDC_ROW_OFFSET, IDC_COLUMN_OFFSET, L"abc", IDS_BAD_ROW_OFFSET, {}, false, false},
      {"centre x", IDC_CENTER_X, IDC_CENTER_Y, L"abc", IDS_BAD_CENTER, {}, true, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const auto script = [&](HWND dialog) {
      HWND edit = waitForControl(dialog, c.edit);
      replaceText(edit, c.text);
      waitIdle();
      DialogRecording recording(dialog, {{c.edit, kEdit}, {c.next, kNext}}, pageOf(dialog, c.edit));
      pressKey(VK_TAB);
      EXPECT_EQ(answerWarning(), moduleText(c.warning, c.values));
      waitFocus(edit);
      waitIdle();
      // While the box is up the dialog manager may hand the focus on to the next edit
      // before the page takes it back; nothing is checked then (the next edit's text is not
      // even read, though rows and columns are read at every leaving), nothing committed.
      EXPECT_TRUE(sequenceMatchesAmongExpected(
          recording.take(),
          {messageOf(WM_KILLFOCUS, kEdit),
           notification(c.edit, EN_KILLFOCUS, kPage),
           warningShown(),
           {WM_SETFOCUS, kOptional, 0, 0, kNext},
           warningClosed(),
           c.selectsText ? ExpectedMessage{EM_SETSEL, kWParam | kLParam, 0, -1, kEdit}
                         : never(EM_SETSEL, kEdit),
           messageOf(WM_SETFOCUS, kEdit),
           never(WM_SETTEXT, kEdit),
           never(WM_GETTEXT, kNext)},
          c.label));
      regainForeground(dialog);
      EXPECT_EQ(windowText(edit), c.text);
      closeWithCancel(dialog);
    };
    if (c.polar)
      runOnPolarPage(script);
    else
      runWithDialog(script);
  }
}

// OK takes the focus from the edit first, so the value is committed before the checks of
// OK's path and before the dialog steps aside for the host's editor.
TEST_F(FocusOrderTest, EnterCommitsTheFocusedEditBeforeOkEndsTheDialog) {
  runWithDialog([&](HWND dialog) {
    EXPECT_TRUE(sequenceMatchesAmongExpected(
        recordEnterIn(dialog, IDC_ROW_OFFSET, L"2.5", {{IDOK, kNext}}),
        {notification(IDOK, BN_CLICKED, kFrameLabel), messageOf(WM_KILLFOCUS, kEdit),
         notification(IDC_ROW_OFFSET, EN_KILLFOCUS, kPage), messageOf(WM_SETTEXT, kEdit),
         messageOf(WM_SETFOCUS, kNext), messageOf(WM_SETFOCUS, kHost)},
        "Enter in the row distance"));
  });
  EXPECT_EQ(commandRowDistance(), commandNumber(2.5));
}

// The polar page takes the focus itself, so the edit checks and commits its value before the
// key goes on to the dialog's default button; the page hands the focus straight back to the
// edit, whose second leaving, for OK, finds nothing new to commit.
TEST_F(FocusOrderTest, EnterOnThePolarPageChecksTheEditBeforeOk) {
  runOnPolarPage([&](HWND dialog) {
    EXPECT_TRUE(sequenceMatchesAmongExpected(
        recordEnterIn(dialog, IDC_CENTER_X, L"5"),
        {messageOf(WM_KILLFOCUS, kEdit), notification(IDC_CENTER_X, EN_KILLFOCUS, kPage),
         messageOf(WM_SETTEXT, kEdit), messageOf(WM_SETFOCUS, kPage),
         notification(IDOK, BN_CLICKED, kFrameLabel), messageOf(WM_KILLFOCUS, kEdit),
         notification(IDC_CENTER_X, EN_KILLFOCUS, kPage), messageOf(WM_SETFOCUS, kHost)},
        "Enter in the centre X"));
  });
  const std::vector<std::wstring> arguments = arrayArguments();
  ASSERT_GE(arguments.size(), 4u);
  EXPECT_EQ(arguments[3], commandNumber(5.0) + L"," + commandNumber(52.0));
}

// The press gives the button the focus; the dialog steps aside, the host asks, and the
// dialog is shown again with the focus back on the button before the page writes the
// picked value, so the value lands in a dialog the user sees.
TEST_F(FocusOrderTest, APickHidesTheDialogAsksAndComesBackBeforeTheValueLands) {
  struct Case {
    const char* label;
    int button, edit;
    const wchar_t* response;
    std::wstring shown;  // in the edit once the value has landed
    bool polar;
  };
  const Case cases[] = {
      {"angle of array", IDC_PICK_ARRAY_ANGLE, IDC_ARRAY_ANGLE, L"30", L"30", false},
      {"centre", IDC_PICK_CENTER, IDC_CENTER_X, L"20,30", displayedDistance(20), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const auto script = [&](HWND dialog) {
      DialogRecording recording(dialog, {{c.button, kButton}, {c.edit, kEdit}});
      ScriptInput input({ScriptInput::line(c.response)});
      input.beforeEachResponse([&] { recording.note(kPrompt); });
      clickPick(dialog, c.button);
      waitFocus(waitForControl(dialog, c.button));
      EXPECT_TRUE(sequenceMatchesAmongExpected(
          recording.take(),
          {messageOf(WM_SETFOCUS, kButton), messageWith(WM_SHOWWINDOW, FALSE, kFrameLabel),
           messageOf(kNoteMessage, kPrompt), messageWith(WM_SHOWWINDOW, TRUE, kFrameLabel),
           messageOf(WM_SETFOCUS, kButton), messageOf(WM_SETTEXT, kEdit)},
          c.label));
      EXPECT_EQ(windowText(waitForControl(dialog, c.edit)), c.shown);
      closeWithCancel(dialog);
    };
    if (c.polar)
      runOnPolarPage(script);
    else
      runWithDialog(script);
  }
}

}  // namespace
