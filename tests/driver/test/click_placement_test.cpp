// Mouse input lands where the script sent it, however quickly the steps follow each
// other: clicks on one button after another, presses released on another button, and F1
// over a button, whose help message says where the cursor was.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "dialog_template.h"
#include "zvtest/driver.h"

namespace zvtest {
namespace {

using testing_support::ControlClass;
using testing_support::DialogTemplate;

constexpr wchar_t kCaption[] = L"Click Placement";
constexpr WORD kFirstButton = 201;
constexpr int kButtonCount = 4;
// Rounds over the four buttons. Before the driver waited for the UI thread's X events, one
// run of thirty rounds of presses released elsewhere clicked a button more often than not.
constexpr int kRounds = 5;
constexpr int kPressRounds = 30;

// What the dialog saw, in order: "click <id>" and "help <id under the cursor>".
class Seen {
 public:
  void add(const std::string& event) {
    std::lock_guard<std::mutex> lock(mutex_);
    events_.push_back(event);
  }
  std::vector<std::string> events() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return events_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> events_;
};

std::string clicked(int id) { return "click " + std::to_string(id); }
std::string helpOver(int id) { return "help " + std::to_string(id); }

int controlUnder(HWND dialog, POINT screen) {
  POINT client = screen;
  ScreenToClient(dialog, &client);
  HWND child = ChildWindowFromPointEx(dialog, client, CWP_SKIPINVISIBLE);
  return child && child != dialog ? GetDlgCtrlID(child) : 0;
}

INT_PTR CALLBACK placementProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* seen = reinterpret_cast<Seen*>(GetWindowLongPtrW(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrW(dialog, DWLP_USER, lParam);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDCANCEL)
        EndDialog(dialog, IDCANCEL);
      else if (HIWORD(wParam) == BN_CLICKED)
        seen->add(clicked(LOWORD(wParam)));
      return TRUE;
    case WM_HELP:
      seen->add(helpOver(controlUnder(dialog, reinterpret_cast<HELPINFO*>(lParam)->MousePos)));
      return TRUE;
  }
  return FALSE;
}

// Four buttons in a row, far enough apart that no two clicks on neighbours are a double click.
DialogTemplate placementTemplate() {
  DialogTemplate layout(kCaption, 260, 60);
  for (int i = 0; i < kButtonCount; ++i)
    layout.add(ControlClass::Button, L"Button " + std::to_wstring(i + 1),
               static_cast<WORD>(kFirstButton + i), static_cast<short>(10 + 62 * i), 10, 50, 14,
               BS_PUSHBUTTON);
  layout.add(ControlClass::Button, L"Cancel", IDCANCEL, 200, 40, 50, 14, BS_PUSHBUTTON);
  return layout;
}

std::string listed(const std::vector<std::string>& events) {
  std::string text;
  for (const std::string& event : events) text += "  " + event + "\n";
  return text;
}

// Runs the dialog while script drives it; returns what the dialog saw.
std::vector<std::string> driveDialog(const std::function<void(Driver&, HWND dialog)>& script) {
  Seen seen;
  Driver driver;
  driver.start([&] {
    HWND dialog = waitForWindow(WindowQuery().caption(kCaption));
    bringToForeground(dialog);
    driver.waitIdle();
    script(driver, dialog);
    click(GetDlgItem(dialog, IDCANCEL));
    waitDestroyed(dialog);
  });
  DialogTemplate layout = placementTemplate();
  DialogBoxIndirectParamW(GetModuleHandleW(nullptr), layout.get(), nullptr, placementProc,
                          reinterpret_cast<LPARAM>(&seen));
  driver.finish();
  return seen.events();
}

HWND button(HWND dialog, int index) {
  return GetDlgItem(dialog, kFirstButton + index % kButtonCount);
}

TEST(ClickPlacement, ClicksInQuickSuccessionEachLandOnTheirButton) {
  std::vector<std::string> expected;
  const std::vector<std::string> seen = driveDialog([&](Driver&, HWND dialog) {
    for (int i = 0; i < kRounds * kButtonCount; ++i) {
      click(button(dialog, i));
      expected.push_back(clicked(kFirstButton + i % kButtonCount));
    }
  });
  EXPECT_EQ(seen, expected) << "seen:\n" << listed(seen) << "expected:\n" << listed(expected);
}

TEST(ClickPlacement, APressReleasedOnAnotherButtonClicksNothing) {
  const std::vector<std::string> seen = driveDialog([&](Driver&, HWND dialog) {
    for (int i = 0; i < kPressRounds * kButtonCount; ++i) {
      pressOn(button(dialog, i));
      releaseAt(centreOf(button(dialog, i + 1)));
    }
  });
  EXPECT_TRUE(seen.empty()) << "seen:\n" << listed(seen);
}

TEST(ClickPlacement, HelpAfterAMoveFindsTheButtonUnderTheCursor) {
  std::vector<std::string> expected;
  const std::vector<std::string> seen = driveDialog([&](Driver& driver, HWND dialog) {
    for (int i = 0; i < kRounds * kButtonCount; ++i) {
      // A click first moves the focus away from Cancel, whose own help would not say more.
      click(button(dialog, i));
      moveMouseTo(centreOf(button(dialog, i + 1)));
      pressKey(VK_F1);
      // The help takes the cursor where it is when the key is handled.
      driver.waitIdle();
      expected.push_back(clicked(kFirstButton + i % kButtonCount));
      expected.push_back(helpOver(kFirstButton + (i + 1) % kButtonCount));
    }
  });
  EXPECT_EQ(seen, expected) << "seen:\n" << listed(seen) << "expected:\n" << listed(expected);
}

}  // namespace
}  // namespace zvtest
