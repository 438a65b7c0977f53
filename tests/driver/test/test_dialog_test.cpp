// Driving a modal dialog from the driver thread: typing, Tab and Shift+Tab, Alt+letter,
// clicks, focus and the UI thread's idleness.
#include <gtest/gtest.h>

#include "test_dialog.h"
#include "zvtest/driver.h"

namespace zvtest {
namespace {

using testing_support::kCopyButton;
using testing_support::kFirstEdit;
using testing_support::kResultLabel;
using testing_support::kSecondEdit;
using testing_support::kTestDialogCaption;

// Asking for the dialog class as well as the caption keeps other windows with the same title from
// matching.
HWND waitForTestDialog() {
  return waitForWindow(WindowQuery().className(L"#32770").caption(kTestDialogCaption));
}

struct Step {
  // Passed to step together with the action, so that a failure can be tied to its place in the
  // script.
  const char* label;
  std::function<void()> action;
};

TEST(TestDialog, TypesTabsClicksAndReadsBack) {
  testing_support::TestDialogState state;
  Driver driver;
  // The steps build on one another: each relies on the focus and text that the previous ones left
  // behind. Typing goes to whatever has the focus, so every Tab is followed by a wait for the
  // focus before more is typed. Copy is pressed twice, once by mouse and once by Alt+C, which
  // makes the count 2.
  driver.start([&] {
    HWND dialog = waitForTestDialog();
    HWND first = waitForControl(dialog, kFirstEdit);
    HWND second = waitForControl(dialog, kSecondEdit);
    HWND result = waitForControl(dialog, kResultLabel);
    // clang-format off
    const Step steps[] = {
        {"foreground", [&] { bringToForeground(dialog); EXPECT_EQ(GetForegroundWindow(), dialog); }},
        {"initial focus", [&] { driver.waitFocus(first); }},
        {"type into the first edit", [&] { typeText(L"Zwölf 12"); driver.waitIdle(); }},
        {"read the first edit", [&] { EXPECT_EQ(windowText(first), L"Zwölf 12"); }},
        {"Tab", [&] { pressKey(VK_TAB); driver.waitFocus(second); }},
        {"type into the second edit", [&] { typeText(L"ab"); driver.waitIdle(); }},
        {"Shift+Tab", [&] { pressKey(VK_TAB, kShift); driver.waitFocus(first); }},
        {"click Copy", [&] { click(GetDlgItem(dialog, kCopyButton)); driver.waitIdle(); }},
        // The label is written by a posted message: idle must cover posted work.
        {"read the label", [&] { EXPECT_EQ(windowText(result), L"Zwölf 12|ab"); }},
        {"Alt+C presses Copy", [&] { pressKey('C', kAlt); driver.waitIdle(); }},
        {"count the clicks", [&] { EXPECT_EQ(state.copyClicks.load(), 2); }},
        {"click OK", [&] { click(GetDlgItem(dialog, IDOK)); waitDestroyed(dialog); }},
    };
    // clang-format on
    for (const Step& s : steps) step(s.label, s.action);
  });
  INT_PTR answer = testing_support::runTestDialog(state);
  driver.finish();
  // IDOK shows that the click on OK ended the dialog; the saved texts show that going back with
  // Shift+Tab changed neither edit.
  EXPECT_EQ(answer, IDOK);
  EXPECT_EQ(state.firstOnOk, L"Zwölf 12");
  EXPECT_EQ(state.secondOnOk, L"ab");
}

struct ClosingKey {
  const char* name;
  // Sent while the focus is in an edit, so the dialog manager, not a focused button, has to turn
  // it into IDOK or IDCANCEL.
  WORD key;
  INT_PTR expectedAnswer;
};

class TestDialogClosingKey : public testing::TestWithParam<ClosingKey> {};

TEST_P(TestDialogClosingKey, EndsTheDialogWithItsAnswer) {
  testing_support::TestDialogState state;
  Driver driver;
  driver.start([&] {
    HWND dialog = waitForTestDialog();
    bringToForeground(dialog);
    // Without this wait the keys could arrive before the edit has the focus.
    driver.waitFocus(waitForControl(dialog, kFirstEdit));
    typeText(L"7");
    pressKey(GetParam().key);
    waitDestroyed(dialog);
  });
  // Blocks until the key ends the dialog and returns the value given to EndDialog: IDOK for Enter,
  // IDCANCEL for Escape.
  INT_PTR answer = testing_support::runTestDialog(state);
  driver.finish();
  EXPECT_EQ(answer, GetParam().expectedAnswer);
}

INSTANTIATE_TEST_SUITE_P(Keys, TestDialogClosingKey,
                         testing::Values(ClosingKey{"Enter", VK_RETURN, IDOK},
                                         ClosingKey{"Escape", VK_ESCAPE, IDCANCEL}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zvtest
