// The order of what a press on Cancel released beside it does: the press holds kill-focus
// validation back, the release clicks nothing, the values are checked once, and the edit
// the user typed in gets the focus back and checks its value when the user leaves it.
#include "dialog_recording.h"
#include "frame_fixture.h"
#include "resource_ids.h"

namespace {

using namespace zvtest;

const char kCancel[] = "cancel";
const char kEdit[] = "edit";
const char kPage[] = "page";

// The press takes the focus to Cancel without a check, the release comes to Cancel and
// does not click it.
std::vector<ExpectedMessage> pressAndRelease(int edit) {
  return {messageOf(WM_LBUTTONDOWN, kCancel),
          messageOf(WM_KILLFOCUS, kEdit),
          notification(edit, EN_KILLFOCUS, kPage),
          messageOf(WM_SETFOCUS, kCancel),
          {WM_COMMAND, kWParam | kNever, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0, kFrameLabel}};
}

class CancelPressOrderTest : public ArrayFrameTest {
 protected:
  // Presses Cancel and releases the button over the preview pane, recording from the press
  // until after has run and the dialog is idle.
  std::vector<RecordedMessage> recordPressReleasedBeside(HWND dialog, int edit,
                                                         const std::function<void()>& after) {
    HWND editWindow = waitForControl(dialog, edit);
    waitIdle();  // the typing is not part of it
    DialogRecording recording(dialog, {{IDCANCEL, kCancel}, {edit, kEdit}},
                              {{GetParent(editWindow), kPage}});
    pressOn(waitForControl(dialog, IDCANCEL));
    releaseAt(centreOf(waitForControl(dialog, IDC_PREVIEW_PANE)));
    after();
    waitIdle();
    return recording.take();
  }
};

TEST_F(CancelPressOrderTest, ARefusedValueIsCheckedOnceAtTheReleaseAndKeepsTheFocus) {
  preselect({addLine(0, 0)});
  runWithDialog([&](HWND dialog) {
    HWND rows = waitForControl(dialog, IDC_ROWS);
    typeInto(rows, L"x");
    const std::vector<RecordedMessage> recorded = recordPressReleasedBeside(dialog, IDC_ROWS, [&] {
      EXPECT_EQ(answerWarning(), moduleText(IDS_COUNT_OUT_OF_RANGE, {L"1", L"32767"}));
      regainForeground(dialog);
      waitFocus(rows);
    });
    std::vector<ExpectedMessage> expected = pressAndRelease(IDC_ROWS);
    // The box takes the mouse from the held button; when it has gone, the page gives the
    // rows edit the focus with its text selected.
    expected.insert(expected.end(), {warningShown(),
                                     messageOf(WM_CAPTURECHANGED, kCancel),
                                     {WM_SETFOCUS, kOptional, 0, 0, kCancel},
                                     warningClosed(),
                                     messageOf(WM_NEXTDLGCTL, kPage),
                                     {EM_SETSEL, kWParam | kLParam, 0, -1, kEdit},
                                     messageOf(WM_SETFOCUS, kEdit)});
    EXPECT_TRUE(sequenceMatchesAmongExpected(recorded, expected, "press on Cancel, refused rows"));
    EXPECT_TRUE(isVisible(dialog));
    click(waitForControl(dialog, IDCANCEL));
    waitDestroyed(dialog);
  });
}

TEST_F(CancelPressOrderTest, AnAcceptedValueIsCommittedWhenTheFocusLeavesTheEditAgain) {
  preselect({addLine(0, 0)});
  runWithDialog([&](HWND dialog) {
    HWND rowOffset = waitForControl(dialog, IDC_ROW_OFFSET);
    typeInto(rowOffset, L"2.5");
    const std::vector<RecordedMessage> recorded =
        recordPressReleasedBeside(dialog, IDC_ROW_OFFSET, [&] {
          waitFocus(rowOffset);
          pressKey(VK_TAB);
        });
    std::vector<ExpectedMessage> expected = pressAndRelease(IDC_ROW_OFFSET);
    // The focus goes back to the edit before the release reaches the button, which lets go
    // of the mouse as it loses the focus; the press's kill focus checked nothing, so the
    // edit's leaving afterwards does, once.
    expected.insert(
        expected.end(),
        {never(WM_INITDIALOG, kWarningLabel), messageOf(WM_KILLFOCUS, kCancel),
         messageOf(WM_CAPTURECHANGED, kCancel), messageOf(WM_SETFOCUS, kEdit),
         messageOf(WM_LBUTTONUP, kCancel), messageOf(WM_KILLFOCUS, kEdit),
         notification(IDC_ROW_OFFSET, EN_KILLFOCUS, kPage), messageOf(WM_SETTEXT, kEdit)});
    EXPECT_TRUE(
        sequenceMatchesAmongExpected(recorded, expected, "press on Cancel, accepted distance"));
    EXPECT_TRUE(isVisible(dialog));
    click(waitForControl(dialog, IDCANCEL));
    waitDestroyed(dialog);
  });
}

}  // namespace
