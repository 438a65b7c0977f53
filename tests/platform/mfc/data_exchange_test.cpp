// Data exchange in both directions, and range and number checks that refuse a value with
// a warning and give the focus back to the edit.
#include "test_dialogs.h"
#include "zvtest/driver.h"
#include <gtest/gtest.h>

namespace {
// One value the dialog must not accept, with the words its warning must contain.
struct Refusal {
  std::wstring typed;
  std::wstring expectedText;  // part of the warning
};

TEST(DataExchange, LoadsMembersRefusesBadNumbersAndSavesOnOk) {
  AfxGetApp()->SetAppName(nullptr);
  CRoutingDialog dialog;
  std::wstring shownNumber;
  // Each flag starts as the opposite of what is expected, so a state that was never read fails the
  // test.
  bool radioAShown = true, radioBShown = false, checkShown = false;
  std::vector<std::string> failures;
  zvtest::Driver driver;
  // Started before DoModal, which does not return until the dialog closes. The steps only record
  // what they see; the checks on it follow once the driver has finished.
  driver.start([&] {
    HWND window = zvtest::waitForWindow(zvtest::WindowQuery().caption(L"Routing"));
    HWND first = zvtest::waitForControl(window, IDC_FIRST);
    zvtest::bringToForeground(window);
    driver.waitIdle();
    shownNumber = zvtest::windowText(first);
    radioAShown = zvtest::isChecked(zvtest::findControl(window, IDC_RADIO_A));
    radioBShown = zvtest::isChecked(zvtest::findControl(window, IDC_RADIO_B));
    checkShown = zvtest::isChecked(zvtest::findControl(window, IDC_CHECK));
    zvtest::click(zvtest::findControl(window, IDC_RADIO_A));
    zvtest::click(zvtest::findControl(window, IDC_CHECK));
    zvtest::click(first);
    driver.waitFocus(first);
    // Home, then Shift+End, selects the whole text, so the first typed value replaces the 7
    // instead of joining it.
    zvtest::pressKey(VK_HOME);
    zvtest::pressKey(VK_END, zvtest::kShift);
    // One value above the range, one below it, and one that is not a number.
    for (const Refusal& step :
         {Refusal{L"500", L"between 1 and 100"}, Refusal{L"0", L"between 1 and 100"},
          Refusal{L"12x", L"whole number"}}) {
      std::string label(step.typed.begin(), step.typed.end());
      zvtest::typeText(step.typed);
      driver.waitIdle();
      if (zvtest::windowText(first) != step.typed)
        failures.push_back(label + ": typing did not replace the text");
      // OK starts the save, and the refused value brings up the warning instead of closing the
      // dialog.
      zvtest::click(zvtest::findControl(window, IDOK));
      zvtest::MessageBoxWindow box = zvtest::waitForMessageBox(window);
      if (box.text().find(step.expectedText) == std::wstring::npos)
        failures.push_back(label + ": wrong warning text");
      if (box.caption() != L"ZvCAD")
        failures.push_back(label + ": caption is not the application's");
      if (box.icon() != zvtest::MessageBoxIcon::Warning)
        failures.push_back(label + ": not a warning icon");
      box.clickButton(IDOK);
      // The focus can return to the edit only after the box has gone.
      zvtest::waitDestroyed(box.handle());
      driver.waitFocus(first);
      // EM_GETSEL packs the start into the low word and the end into the high word: for "500" they
      // must be 0 and 3. This selection is also what lets the next value replace the refused one.
      DWORD selection = (DWORD)SendMessageW(first, EM_GETSEL, 0, 0);
      if (LOWORD(selection) != 0 || HIWORD(selection) != step.typed.size())
        failures.push_back(label + ": the edit's text is not selected for correction");
      if (!zvtest::isVisible(window)) failures.push_back(label + ": the dialog closed");
    }
    zvtest::typeText(L"42");
    zvtest::click(zvtest::findControl(window, IDOK));
  });
  INT_PTR result = dialog.DoModal();
  // The recorded values are read only after this.
  driver.finish();
  EXPECT_EQ(shownNumber, L"7");
  EXPECT_FALSE(radioAShown);
  EXPECT_TRUE(radioBShown);
  EXPECT_TRUE(checkShown);
  for (const std::string& failure : failures) ADD_FAILURE() << failure;
  EXPECT_EQ(result, IDOK);
  // Only the accepted value reaches the member, along with the radio button and check box clicked
  // before the refusals.
  EXPECT_EQ(dialog.number, 42);
  EXPECT_EQ(dialog.radio, 0);
  EXPECT_EQ(dialog.check, BST_UNCHECKED);
}
}  // namespace
