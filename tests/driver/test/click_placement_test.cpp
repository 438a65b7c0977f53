// Mouse input lands where the script sent it, however quickly the steps follow each
// other: clicks on one button after another, presses released on another button, and F1
// over a button, whose help message says where the cursor was.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "placement_dialog.h"
#include "zvtest/driver.h"

namespace zvtest {
namespace {

using testing_support::clicked;
using testing_support::helpOver;
using testing_support::kFirstPlacementButton;
using testing_support::kPlacementButtonCount;
using testing_support::kPlacementCaption;
using testing_support::listed;
using testing_support::placementButton;

// Rounds over the four buttons. Before the driver waited for the UI thread's X events, one
// run of thirty rounds of presses released elsewhere clicked a button more often than not.
constexpr int kRounds = 5;
constexpr int kPressRounds = 30;

// What the dialog saw, in order.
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

// Runs the dialog while script drives it; returns what the dialog saw.
std::vector<std::string> driveDialog(const std::function<void(Driver&, HWND dialog)>& script) {
  Seen seen;
  Driver driver;
  driver.start([&] {
    HWND dialog = waitForWindow(WindowQuery().caption(kPlacementCaption));
    bringToForeground(dialog);
    driver.waitIdle();
    script(driver, dialog);
    click(GetDlgItem(dialog, IDCANCEL));
    waitDestroyed(dialog);
  });
  testing_support::runPlacementDialog([&](HWND, const std::string& event) { seen.add(event); });
  driver.finish();
  return seen.events();
}

TEST(ClickPlacement, ClicksInQuickSuccessionEachLandOnTheirButton) {
  std::vector<std::string> expected;
  const std::vector<std::string> seen = driveDialog([&](Driver&, HWND dialog) {
    for (int i = 0; i < kRounds * kPlacementButtonCount; ++i) {
      click(placementButton(dialog, i));
      expected.push_back(clicked(kFirstPlacementButton + i % kPlacementButtonCount));
    }
  });
  EXPECT_EQ(seen, expected) << "seen:\n" << listed(seen) << "expected:\n" << listed(expected);
}

TEST(ClickPlacement, APressReleasedOnAnotherButtonClicksNothing) {
  const std::vector<std::string> seen = driveDialog([&](Driver&, HWND dialog) {
    for (int i = 0; i < kPressRounds * kPlacementButtonCount; ++i) {
      pressOn(placementButton(dialog, i));
      releaseAt(centreOf(placementButton(dialog, i + 1)));
    }
  });
  EXPECT_TRUE(seen.empty()) << "seen:\n" << listed(seen);
}

TEST(ClickPlacement, HelpAfterAMoveFindsTheButtonUnderTheCursor) {
  std::vector<std::string> expected;
  const std::vector<std::string> seen = driveDialog([&](Driver& driver, HWND dialog) {
    for (int i = 0; i < kRounds * kPlacementButtonCount; ++i) {
      // A click first moves the focus away from Cancel, whose own help would not say more.
      click(placementButton(dialog, i));
      moveMouseTo(centreOf(placementButton(dialog, i + 1)));
      pressKey(VK_F1);
      // The help takes the cursor where it is when the key is handled.
      driver.waitIdle();
      expected.push_back(clicked(kFirstPlacementButton + i % kPlacementButtonCount));
      expected.push_back(helpOver(kFirstPlacementButton + (i + 1) % kPlacementButtonCount));
    }
  });
  EXPECT_EQ(seen, expected) << "seen:\n" << listed(seen) << "expected:\n" << listed(expected);
}

}  // namespace
}  // namespace zvtest
