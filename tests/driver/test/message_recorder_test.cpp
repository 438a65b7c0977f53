// Recording the message order of a real click, and comparing orders with expected tables.
#include <gtest/gtest.h>

#include "colour_window.h"
#include "test_dialog.h"
#include "zvtest/driver.h"

namespace zvtest {
namespace {

using testing_support::kCopyButton;
using testing_support::kFirstEdit;

// The press moves the focus from the first edit to the button, so the edit reports losing
// it, unless the focus was elsewhere already.
const ExpectedMessage kClickOrder[] = {
    {WM_LBUTTONDOWN, kAnyParams, 0, 0, "copy"},
    {WM_COMMAND, kWParam | kOptional, MAKEWPARAM(kFirstEdit, EN_KILLFOCUS), 0, "dialog"},
    {WM_LBUTTONDBLCLK, kOptional, 0, 0, "copy"},
    {WM_LBUTTONUP, kAnyParams, 0, 0, "copy"},
    {WM_COMMAND, kWParam, MAKEWPARAM(kCopyButton, BN_CLICKED), 0, "dialog"},
};

// The copy button's mouse messages and the dialog's commands during one real click.
std::vector<RecordedMessage> recordCopyClick() {
  // The script lambda captures these locals by reference and uses them on the driver's thread, so
  // they are declared before the driver and outlive it. Only the four messages listed here are
  // recorded, and the strict match in the tests depends on that.
  MessageRecorder recorder{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONUP, WM_COMMAND};
  std::vector<RecordedMessage> recorded;
  testing_support::TestDialogState state;
  Driver driver;
  // The script has to start before the dialog exists, because runTestDialog blocks this thread
  // until the dialog ends. waitForWindow bridges the time in between.
  driver.start([&] {
    HWND dialog = waitForWindow(WindowQuery().caption(testing_support::kTestDialogCaption));
    HWND copy = waitForControl(dialog, kCopyButton);
    recorder.watch(dialog, "dialog");
    recorder.watch(copy, "copy");
    click(copy);
    // The click is real input that the UI thread handles in its own time. Taking the record before
    // it is idle could miss the button-up or the BN_CLICKED command.
    driver.waitIdle();
    // The record is taken before Escape is pressed, since Escape makes the dialog receive a
    // further WM_COMMAND, with IDCANCEL, that is no part of the click.
    recorded = recorder.take();
    recorder.unwatch(dialog);
    pressKey(VK_ESCAPE);
    waitDestroyed(dialog);
  });
  testing_support::runTestDialog(state);
  // The script fills recorded on its own thread, so the vector is returned only after finish.
  driver.finish();
  return recorded;
}

TEST(MessageRecorder, RecordsTheOrderOfARealClick) {
  std::vector<RecordedMessage> recorded = recordCopyClick();
  // Two of the five table entries are optional. With the focus in the first edit and no double
  // click, four messages match: button down, EN_KILLFOCUS, button up, BN_CLICKED.
  EXPECT_TRUE(
      sequenceMatches(recorded, {std::begin(kClickOrder), std::end(kClickOrder)}, "click on Copy"));
}

TEST(MessageRecorder, CatchesAWrongOrderAndPrintsBothSequences) {
  std::vector<RecordedMessage> recorded = recordCopyClick();
  // The table drops the optional double click and swaps the last two entries, so its entry 2 is
  // BN_CLICKED while recorded entry 2 is the button-up. The index 2 on the recorded side holds
  // only if the edit reported EN_KILLFOCUS as entry 1, so the dialog has to open with the focus in
  // its first edit.
  std::vector<ExpectedMessage> wrong{kClickOrder[0], kClickOrder[1], kClickOrder[4],
                                     kClickOrder[3]};
  testing::AssertionResult result = sequenceMatches(recorded, wrong, "click on Copy");
  // The text checks below make sense only for a failed match, so the test stops here if the wrong
  // order was accepted.
  ASSERT_FALSE(result);
  std::string message = result.message();
  EXPECT_NE(message.find("expected entry 2 but recorded entry 2 differs"), std::string::npos)
      << message;
  EXPECT_NE(message.find("expected:\n     0 copy: WM_LBUTTONDOWN"), std::string::npos) << message;
  EXPECT_NE(message.find("recorded:\n     0 copy: WM_LBUTTONDOWN"), std::string::npos) << message;
  // The arrow marks the recorded entry at which the match broke off, here the button-up that came
  // where the table has BN_CLICKED.
  EXPECT_NE(message.find(">> 2 copy: WM_LBUTTONUP"), std::string::npos) << message;
}

using Matcher = testing::AssertionResult (*)(const std::vector<RecordedMessage>&,
                                             const std::vector<ExpectedMessage>&,
                                             const std::string&);

struct SequenceCase {
  // Used twice: as the title passed to the matcher and as the suffix of the test's name, so it
  // must be unique in the suite and hold only characters that GoogleTest accepts in a name.
  const char* name;
  std::vector<RecordedMessage> actual;
  std::vector<ExpectedMessage> expected;
  // A part of the expected failure text, not the whole of it.
  const char* failure;  // nullptr: must match
  // Kept last with a default, so that cases for the strict matcher can leave it out and only the
  // others name kAmong.
  Matcher matcher = sequenceMatches;
};

class SequenceMatching : public testing::TestWithParam<SequenceCase> {};

TEST_P(SequenceMatching, JudgesTheOrder) {
  const SequenceCase& c = GetParam();
  // Calling through the pointer lets one test body judge both matchers, since they share a
  // signature.
  testing::AssertionResult result = c.matcher(c.actual, c.expected, c.name);
  if (!c.failure) {
    EXPECT_TRUE(result) << result.message();
  } else {
    ASSERT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find(c.failure), std::string::npos) << result.message();
  }
}

const RecordedMessage kFocus{"edit", WM_SETFOCUS, 0, 0};
// The values matter to several cases: 'a' is 0x61, so the listing must show wParam=0x61
// lParam=0x1, while the wrong-parameter cases ask for 'b' or for an lParam of 2.
const RecordedMessage kChar{"edit", WM_CHAR, 'a', 1};
const RecordedMessage kKill{"edit", WM_KILLFOCUS, 0, 0};
const RecordedMessage kBoxShown{"box", WM_INITDIALOG, 0, 0};
const RecordedMessage kPrompt{"prompt", kNoteMessage, 0, 0};
// With this matcher a recorded message counts only if the expected table mentions that message;
// others are passed over but still take up an index.
constexpr Matcher kAmong = sequenceMatchesAmongExpected;

// In countedOutOfOrder, WM_CHAR at index 0 is passed over, then WM_KILLFOCUS at index 1 counts and
// meets expected entry 0, WM_SETFOCUS; hence "expected entry 0 but recorded entry 1". In
// aCountedMessageTwice the first WM_INITDIALOG uses up the only entry, so the second, at index 2,
// is unexpected. A kNever entry takes no place in the order: neverAndAbsent matches without it,
// yet it makes its message count, so neverButRecorded fails at index 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, SequenceMatching,
    testing::Values(SequenceCase{"exact", {kFocus, kChar}, {{WM_SETFOCUS}, {WM_CHAR}}, nullptr},
                    SequenceCase{"optionalSkipped",
                                 {kFocus, kChar},
                                 {{WM_SETFOCUS}, {WM_KILLFOCUS, kOptional}, {WM_CHAR}},
                                 nullptr},
                    SequenceCase{"optionalPresent",
                                 {kFocus, kKill},
                                 {{WM_SETFOCUS}, {WM_KILLFOCUS, kOptional}},
                                 nullptr},
                    SequenceCase{"missingAtEnd",
                                 {kFocus},
                                 {{WM_SETFOCUS}, {WM_CHAR}},
                                 "expected entry 1 is missing at the end"},
                    SequenceCase{"extraRecorded",
                                 {kFocus, kChar, kKill},
                                 {{WM_SETFOCUS}, {WM_CHAR}},
                                 "recorded entry 2 is not expected"},
                    SequenceCase{"wrongWParam",
                                 {kFocus, kChar},
                                 {{WM_SETFOCUS}, {WM_CHAR, kWParam, 'b'}},
                                 "expected entry 1 but recorded entry 1 differs"},
                    SequenceCase{"wrongLParam",
                                 {kChar},
                                 {{WM_CHAR, kLParam, 0, 2}},
                                 "expected entry 0 but recorded entry 0 differs"},
                    SequenceCase{"wrongWindow",
                                 {kChar},
                                 {{WM_CHAR, kAnyParams, 0, 0, "dialog"}},
                                 "expected entry 0 but recorded entry 0 differs"},
                    SequenceCase{"othersInBetweenDoNotCount",
                                 {kChar, kFocus, kChar, kBoxShown, kKill, kChar},
                                 {{WM_SETFOCUS}, {WM_INITDIALOG}, {WM_KILLFOCUS}},
                                 nullptr,
                                 kAmong},
                    SequenceCase{"countedOutOfOrder",
                                 {kChar, kKill, kFocus},
                                 {{WM_SETFOCUS}, {WM_KILLFOCUS}},
                                 "expected entry 0 but recorded entry 1 differs",
                                 kAmong},
                    SequenceCase{"aCountedMessageTwice",
                                 {kBoxShown, kChar, kBoxShown},
                                 {{WM_INITDIALOG, kAnyParams, 0, 0, "box"}},
                                 "recorded entry 2 is not expected",
                                 kAmong},
                    SequenceCase{"othersAreListedAsNotCounting",
                                 {kFocus, kChar},
                                 {{WM_SETFOCUS}, {WM_KILLFOCUS}},
                                 "1 edit: WM_CHAR wParam=0x61 lParam=0x1 (does not count)",
                                 kAmong},
                    SequenceCase{
                        "neverAndAbsent",
                        {kFocus, kPrompt, kKill},
                        {{WM_SETFOCUS}, {kNoteMessage}, {WM_INITDIALOG, kNever}, {WM_KILLFOCUS}},
                        nullptr,
                        kAmong},
                    SequenceCase{"neverButRecorded",
                                 {kFocus, kBoxShown, kKill},
                                 {{WM_SETFOCUS}, {WM_INITDIALOG, kNever}, {WM_KILLFOCUS}},
                                 "recorded entry 1 must never come",
                                 kAmong},
                    SequenceCase{"noteInItsPlace",
                                 {kKill, kPrompt, kFocus},
                                 {{kNoteMessage, kAnyParams, 0, 0, "prompt"}, {WM_KILLFOCUS}},
                                 "expected entry 0 but recorded entry 0 differs",
                                 kAmong}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zvtest

namespace zvtest {
namespace {

// A right click at a client point arrives at exactly that point.
TEST(MessageRecorder, RecordsARightClickAtAClientPoint) {
  HWND window = testing_support::createColourWindow({200, 200});
  ASSERT_NE(window, nullptr);
  // The left button's messages are watched although none is expected: if the wrong button were
  // pressed, they would appear as extra entries and fail the strict match.
  MessageRecorder recorder{WM_RBUTTONDOWN, WM_RBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP};
  recorder.watch(window, "colours");
  Driver driver;
  driver.start([&] {
    clickClient(window, {60, 30}, MouseButton::Right);
    driver.waitIdle();
  });
  // No modal loop runs in this test, so the window's thread can handle the clicks only while it is
  // inside finish. The record is therefore taken afterwards.
  driver.finish();
  // Only lParam is compared, which carries the client point with x in the low word and y in the
  // high word: (60, 30) gives 0x1E003C.
  EXPECT_TRUE(sequenceMatches(recorder.take(),
                              {{WM_RBUTTONDOWN, kLParam, 0, MAKELPARAM(60, 30), "colours"},
                               {WM_RBUTTONUP, kLParam, 0, MAKELPARAM(60, 30), "colours"}},
                              "right click"));
  DestroyWindow(window);
}

}  // namespace
}  // namespace zvtest

namespace zvtest {
namespace {

// Watching from creation: the dialog's font arrives before WM_INITDIALOG, and its first
// edit gets the focus after it.
TEST(MessageRecorder, WatchesNewWindowsFromTheirFirstMessage) {
  MessageRecorder recorder{WM_NCCREATE, WM_SETFONT, WM_INITDIALOG, WM_SETFOCUS};
  // This is set up before runTestDialog, as the dialog and its controls are created on this thread
  // during that call. The callback names each new window; an empty name leaves it out, or the
  // other controls' creation and font messages would break the strict match.
  recorder.watchNewWindows(
      GetCurrentThreadId(), [](HWND window, const CREATESTRUCTW& creation) -> std::string {
        // #32770 is the system's window class for dialogs.
        if (windowClass(window) == L"#32770") return "dialog";
        // hMenu holds a control id only for child windows; for others it is a menu handle, so the
        // style is tested first.
        bool first = (creation.style & WS_CHILD) &&
                     creation.hMenu == reinterpret_cast<HMENU>(testing_support::kFirstEdit);
        return first ? "first" : "";
      });
  std::vector<RecordedMessage> recorded;
  testing_support::TestDialogState state;
  Driver driver;
  driver.start([&] {
    HWND dialog = waitForWindow(WindowQuery().caption(testing_support::kTestDialogCaption));
    // The focus is the last expected event, so the record is taken only once the edit has it.
    driver.waitFocus(GetDlgItem(dialog, testing_support::kFirstEdit));
    recorded = recorder.take();
    pressKey(VK_ESCAPE);
    waitDestroyed(dialog);
  });
  testing_support::runTestDialog(state);
  driver.finish();
  // The dialog manager creates the dialog and sets its font before it creates the controls, then
  // sends WM_INITDIALOG. The edit gets the focus afterwards because testDialogProc answers that
  // message with TRUE, which leaves the choice of focus to the system.
  EXPECT_TRUE(sequenceMatches(recorded,
                              {{WM_NCCREATE, kAnyParams, 0, 0, "dialog"},
                               {WM_SETFONT, kAnyParams, 0, 0, "dialog"},
                               {WM_NCCREATE, kAnyParams, 0, 0, "first"},
                               {WM_SETFONT, kAnyParams, 0, 0, "first"},
                               {WM_INITDIALOG, kAnyParams, 0, 0, "dialog"},
                               {WM_SETFOCUS, kAnyParams, 0, 0, "first"}},
                              "dialog creation"));
}

}  // namespace
}  // namespace zvtest
