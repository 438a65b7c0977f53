// Mouse input to the windows of another process lands where the script sent it: the click
// placement dialog runs in click_target.exe and writes what it saw into its log edit.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "placement_dialog.h"
#include "zvtest/app_session.h"
#include "zvtest/child_process.h"
#include "zvtest/driver.h"
#include "zvtest/test_folder.h"

namespace zvtest {
namespace {

using testing_support::clicked;
using testing_support::helpOver;
using testing_support::kPlacementButtonCount;
using testing_support::kPlacementCaption;
using testing_support::kPlacementLog;
using testing_support::listed;
using testing_support::placementButton;

// Rounds over the four buttons, as many as in this process's own placement tests.
constexpr int kRounds = 5;
constexpr int kPressRounds = 30;

// click_target.exe, started for one test and ended with it if it still runs.
class OtherProcessDialog {
 public:
  OtherProcessDialog()
      : process_(besideThisExecutable(L"click_target.exe"), L"", applicationFolder()) {
    ZVTEST_CHECK(process_.started());
    dialog_ = waitForWindow(WindowQuery().process(process_.processId()).caption(kPlacementCaption));
    bringToForeground(dialog_);
  }
  OtherProcessDialog(const OtherProcessDialog&) = delete;
  OtherProcessDialog& operator=(const OtherProcessDialog&) = delete;

  HWND dialog() const { return dialog_; }

  std::vector<std::string> seen() const {
    std::istringstream lines(toUtf8(windowText(GetDlgItem(dialog_, kPlacementLog))));
    std::vector<std::string> events;
    for (std::string line; std::getline(lines, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty()) events.push_back(line);
    }
    return events;
  }

  // The other process takes the input in its own time: this waits until it has told as
  // many events, then gives all it told.
  std::vector<std::string> waitForEvents(size_t count) const {
    std::vector<std::string> events;
    waitUntil([&] { return (events = seen()).size() >= count; },
              std::to_string(count) + " events in the log of the other process",
              [&] { return "it shows:\n" + listed(events); });
    return events;
  }

  void close() const {
    click(GetDlgItem(dialog_, IDCANCEL));
    waitDestroyed(dialog_);
  }

 private:
  ChildProcess process_;
  HWND dialog_ = nullptr;
};

std::string clickedOn(HWND button) { return clicked(GetDlgCtrlID(button)); }

TEST(OtherProcessClicks, ClicksInQuickSuccessionEachLandOnTheirButton) {
  OtherProcessDialog other;
  std::vector<std::string> expected;
  for (int i = 0; i < kRounds * kPlacementButtonCount; ++i) {
    click(placementButton(other.dialog(), i));
    expected.push_back(clickedOn(placementButton(other.dialog(), i)));
  }
  const std::vector<std::string> seen = other.waitForEvents(expected.size());
  EXPECT_EQ(seen, expected) << "seen:\n" << listed(seen) << "expected:\n" << listed(expected);
  other.close();
}

TEST(OtherProcessClicks, APressReleasedOnAnotherButtonClicksNothing) {
  OtherProcessDialog other;
  for (int i = 0; i < kPressRounds * kPlacementButtonCount; ++i) {
    pressOn(placementButton(other.dialog(), i));
    releaseAt(centreOf(placementButton(other.dialog(), i + 1)));
  }
  // A last click, the only event there should be, tells when the other process is done.
  click(placementButton(other.dialog(), 0));
  const std::vector<std::string> seen = other.waitForEvents(1);
  EXPECT_EQ(seen, std::vector<std::string>{clickedOn(placementButton(other.dialog(), 0))})
      << "seen:\n"
      << listed(seen);
  other.close();
}

TEST(OtherProcessClicks, HelpAfterAMoveFindsTheButtonUnderTheCursor) {
  OtherProcessDialog other;
  std::vector<std::string> expected;
  for (int i = 0; i < kRounds * kPlacementButtonCount; ++i) {
    // A click first moves the focus away from Cancel, whose own help would not say more.
    click(placementButton(other.dialog(), i));
    moveMouseTo(centreOf(placementButton(other.dialog(), i + 1)));
    pressKey(VK_F1);
    expected.push_back(clickedOn(placementButton(other.dialog(), i)));
    expected.push_back(helpOver(GetDlgCtrlID(placementButton(other.dialog(), i + 1))));
    // The help takes the cursor where it is when the key is handled.
    other.waitForEvents(expected.size());
  }
  const std::vector<std::string> seen = other.seen();
  EXPECT_EQ(seen, expected) << "seen:\n" << listed(seen) << "expected:\n" << listed(expected);
  other.close();
}

}  // namespace
}  // namespace zvtest
