// Message boxes shown on the UI thread, found, read and answered by the driver.
#include <gtest/gtest.h>

#include "dialog_template.h"
#include "zvtest/driver.h"

namespace zvtest {
namespace {

// Shows real message boxes on the UI thread and lets a script on the driver's thread find them by
// owner, check what they show and answer them. MessageBoxW blocks until the box is answered, so
// the script has to be started before it and finish called after it. The value MessageBoxW returns
// then proves that the answer reached the right button. The last test needs no driver, since it
// only asks whether a hidden dialog passes for a message box.
enum class Answer { ClickButton, PressKey };

// One row of the table below. A row that clicks leaves key at 0, which the test then never uses;
// button is needed in both kinds, since it is compared with the result of MessageBoxW.
struct MessageBoxCase {
  const char* name;
  UINT style;
  MessageBoxIcon icon;
  std::vector<int> buttons;
  Answer how;
  int button;  // clicked, or the expected result of the key
  WORD key;
};

class MessageBoxDriving : public testing::TestWithParam<MessageBoxCase> {};

TEST_P(MessageBoxDriving, FindsReadsAndAnswers) {
  const MessageBoxCase& c = GetParam();
  HWND owner = CreateWindowExW(0, L"STATIC", L"Box Owner", WS_POPUP | WS_VISIBLE, 50, 50, 200, 100,
                               nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(owner, nullptr);
  Driver driver;
  driver.start([&] {
    MessageBoxWindow box = waitForMessageBox(owner);
    EXPECT_EQ(box.caption(), L"Driver Caption");
    EXPECT_EQ(box.text(), L"First line\nsecond line");
    // Compared by name, so that a failure prints readable icon names.
    EXPECT_STREQ(iconName(box.icon()), iconName(c.icon));
    // The whole vector is compared, so the order counts as well: a Yes/No box must list IDYES
    // before IDNO.
    EXPECT_EQ(box.buttons(), c.buttons);
    if (c.how == Answer::ClickButton)
      box.clickButton(c.button);
    else
      box.pressKey(c.key);
    // Keeps the script running until the box is really gone, so an answer that did not close it
    // fails here with a timeout that describes the box.
    waitDestroyed(box.handle());
  });
  int result = MessageBoxW(owner, L"First line\nsecond line", L"Driver Caption", c.style);
  driver.finish();
  EXPECT_EQ(result, c.button);
  // The owner is destroyed only after finish, when the script thread can no longer be using its
  // handle.
  DestroyWindow(owner);
}

// Enter presses the default button, here the only one. Escape yields IDCANCEL because that box has
// a Cancel button; a Yes/No box would not accept it. The last row sends the letter N and expects
// IDNO, so it relies on the No button having N as its access key.
INSTANTIATE_TEST_SUITE_P(Styles, MessageBoxDriving,
                         testing::Values(MessageBoxCase{"OkByEnter",
                                                        MB_OK | MB_ICONINFORMATION,
                                                        MessageBoxIcon::Information,
                                                        {IDOK},
                                                        Answer::PressKey,
                                                        IDOK,
                                                        VK_RETURN},
                                         MessageBoxCase{"YesNoClickNo",
                                                        MB_YESNO | MB_ICONQUESTION,
                                                        MessageBoxIcon::Question,
                                                        {IDYES, IDNO},
                                                        Answer::ClickButton,
                                                        IDNO,
                                                        0},
                                         MessageBoxCase{"OkCancelByEscape",
                                                        MB_OKCANCEL | MB_ICONWARNING,
                                                        MessageBoxIcon::Warning,
                                                        {IDOK, IDCANCEL},
                                                        Answer::PressKey,
                                                        IDCANCEL,
                                                        VK_ESCAPE},
                                         MessageBoxCase{"RetryCancelClickRetry",
                                                        MB_RETRYCANCEL | MB_ICONERROR,
                                                        MessageBoxIcon::Error,
                                                        {IDRETRY, IDCANCEL},
                                                        Answer::ClickButton,
                                                        IDRETRY,
                                                        0},
                                         MessageBoxCase{"NoIconAltN",
                                                        MB_YESNO,
                                                        MessageBoxIcon::None,
                                                        {IDYES, IDNO},
                                                        Answer::PressKey,
                                                        IDNO,
                                                        'N'}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two popups stand side by side, but only the first owns a box. The search for the second one's
// box must fail although a message box is open at that moment.
TEST(MessageBoxRecognition, AnOwnerFilterSkipsBoxesOfOtherOwners) {
  auto popup = [](const wchar_t* caption, int x) {
    return CreateWindowExW(0, L"STATIC", caption, WS_POPUP | WS_VISIBLE, x, 50, 100, 50, nullptr,
                           nullptr, nullptr, nullptr);
  };
  HWND owner = popup(L"Box Owner", 50);
  HWND other = popup(L"Other Window", 200);
  ASSERT_TRUE(owner && other);
  Driver driver;
  driver.start([&] {
    MessageBoxWindow box = waitForMessageBox(owner);
    // Runs while the box of the first owner is still open; after the box was answered, the timeout
    // would prove nothing about the filter. The short timeout of 100 ms is spent in full on every
    // successful run.
    EXPECT_THROW(waitForMessageBox(other, Timeout{100}), DriverError);
    box.pressKey(VK_RETURN);
    waitDestroyed(box.handle());
  });
  EXPECT_EQ(MessageBoxW(owner, L"Owned", L"Owner Filter", MB_OK), IDOK);
  driver.finish();
  DestroyWindow(other);
  DestroyWindow(owner);
}

// The label has the id 0xFFFF, which is also the id of the text in a real message box, and there
// is an OK button as well. The edit control is what sets this dialog apart, so recognition must
// not rest on the label's id alone.
TEST(MessageBoxRecognition, ADialogWithUnnumberedLabelsIsNotAMessageBox) {
  using namespace testing_support;
  DialogTemplate layout(L"Labels", 120, 60);
  layout.add(ControlClass::Static, L"Rows:", 0xFFFF, 5, 5, 40, 10, SS_LEFT)
      .add(ControlClass::Edit, L"", 200, 50, 5, 40, 14, WS_BORDER)
      .add(ControlClass::Button, L"OK", IDOK, 30, 40, 40, 14, BS_DEFPUSHBUTTON);
  // The dialog is modeless and its template lacks WS_VISIBLE, so it stays hidden and the call
  // returns at once. The procedure returns FALSE to leave every message to the default handling.
  HWND dialog = CreateDialogIndirectParamW(
      GetModuleHandleW(nullptr), layout.get(), nullptr,
      [](HWND, UINT, WPARAM, LPARAM) -> INT_PTR { return FALSE; }, 0);
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(isMessageBox(dialog));
  DestroyWindow(dialog);
}

}  // namespace
}  // namespace zvtest
