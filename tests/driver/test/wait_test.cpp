// Timeouts that say what was awaited and what existed, and a driver that does not let a
// failed script hang the modal UI.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <atomic>
#include <functional>

#include "test_dialog.h"
#include "zvtest/driver.h"

namespace zvtest {
namespace {

TEST(Waiting, ATimeoutNamesWhatWasAwaitedAndListsTheWindows) {
  // A visible window that does not fit the query, so that the timeout's list of existing windows
  // has a known entry to look for.
  HWND present = CreateWindowExW(0, L"STATIC", L"Present Window", WS_POPUP | WS_VISIBLE, 10, 10, 50,
                                 20, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(present, nullptr);
  auto start = std::chrono::steady_clock::now();
  try {
    waitForWindow(WindowQuery().className(L"#32770").captionContains(L"Absent"), Timeout{300});
    FAIL() << "waitForWindow returned for a window that does not exist";
  } catch (const DriverError& error) {
    std::string message = error.what();
    EXPECT_NE(message.find("timed out after 300 ms waiting for a visible top-level window of "
                           "class \"#32770\" with caption containing \"Absent\""),
              std::string::npos)
        << message;
    // The list shows the class under its registered name, "Static", although the window was
    // created with "STATIC"; class names ignore case on creation.
    EXPECT_NE(message.find("class=\"Static\" caption=\"Present Window\" visible"),
              std::string::npos)
        << message;
  }
  // Only the lower limit is checked, since a busy machine can stretch a wait but must not shorten
  // it.
  EXPECT_GE(std::chrono::steady_clock::now() - start, Timeout{300});
  DestroyWindow(present);
}

TEST(Waiting, ReturnsTheWindowOnceItAppears) {
  // Created without WS_VISIBLE, so the window exists from the start but cannot match yet.
  HWND late = CreateWindowExW(0, L"STATIC", L"Late Window", WS_POPUP, 10, 10, 50, 20, nullptr,
                              nullptr, nullptr, nullptr);
  ASSERT_NE(late, nullptr);
  HWND found = nullptr;
  Driver driver;
  // The script starts waiting while the window is still hidden, so it has to notice the change and
  // not just find a window that was ready.
  driver.start([&] { found = waitForWindow(WindowQuery().caption(L"Late Window")); });
  // Hidden windows do not match until they are shown.
  EXPECT_THROW(waitForWindow(WindowQuery().caption(L"Late Window"), Timeout{50}), DriverError);
  // SW_SHOWNA shows the window without activating it.
  ShowWindow(late, SW_SHOWNA);
  // found is written by the script, so it is read only after finish.
  driver.finish();
  EXPECT_EQ(found, late);
  DestroyWindow(late);
}

struct FailingScript {
  const char* name;
  std::function<void()> script;
  // A part of the text that finish must report as a failure.
  const char* reported;
};

class FailingDriverScript : public testing::TestWithParam<FailingScript> {};

// The dialog would stay open forever; the driver closes it and the test reports why.
TEST_P(FailingDriverScript, ClosesTheModalUiAndReports) {
  testing_support::TestDialogState state;
  Driver driver;
  // How long the UI thread may take to return before the driver steps in. It is kept short because
  // each of these scripts leaves the dialog open, and the last case looks for this very number in
  // the message.
  driver.setGracePeriod(Timeout{300});
  driver.start([&] {
    // Makes sure that the dialog is up before the script fails, so that there is a modal loop to
    // be closed.
    waitForWindow(WindowQuery().caption(testing_support::kTestDialogCaption));
    GetParam().script();
  });
  // No script here closes the dialog, so this call returns only because the driver ends it.
  INT_PTR answer = testing_support::runTestDialog(state);
  // The macro passes only if finish raises exactly one nonfatal failure on this thread containing
  // the text, and it keeps that failure from failing the test itself.
  EXPECT_NONFATAL_FAILURE(driver.finish(), GetParam().reported);
  // The driver's closing counts as a cancel, so the caller does not take it for an OK.
  EXPECT_EQ(answer, IDCANCEL);
}

// TimesOut looks for the open dialog in the timeout's window list, Throws for the step's label in
// front of the exception's text. LeavesTheDialogOpen has a script that succeeds, so its failure
// comes from the grace period alone.
INSTANTIATE_TEST_SUITE_P(
    Scripts, FailingDriverScript,
    testing::Values(
        FailingScript{"TimesOut",
                      [] { waitForWindow(WindowQuery().caption(L"Never Shown"), Timeout{100}); },
                      "caption=\"Driver Test\" visible"},
        FailingScript{"Throws", [] { step("deliberate", [] { throw DriverError("broken"); }); },
                      "step \"deliberate\": broken"},
        FailingScript{"LeavesTheDialogOpen", [] {}, "the UI thread did not return within 300 ms"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zvtest

namespace zvtest {
namespace {

struct QueryCase {
  const char* name;
  // A function and not a finished query, because the owner's handle exists only once the test body
  // has created the window.
  std::function<WindowQuery(HWND owner)> query;
  const char* expected;  // caption of the first match, or nullptr for none
};

class WindowQueryMatching : public testing::TestWithParam<QueryCase> {};

// Two visible popups, one owning the other, and a hidden one.
TEST_P(WindowQueryMatching, FindsTheRightWindow) {
  HWND owner = CreateWindowExW(0, L"STATIC", L"Query Owner", WS_POPUP | WS_VISIBLE, 10, 10, 50, 20,
                               nullptr, nullptr, nullptr, nullptr);
  HWND owned = CreateWindowExW(0, L"STATIC", L"Query Owned", WS_POPUP | WS_VISIBLE, 70, 10, 50, 20,
                               owner, nullptr, nullptr, nullptr);
  HWND hidden = CreateWindowExW(0, L"BUTTON", L"Query Hidden", WS_POPUP, 130, 10, 50, 20, nullptr,
                                nullptr, nullptr, nullptr);
  ASSERT_TRUE(owner && owned && hidden);
  // Stands for "no match", so a case with a null expected caption is compared in the same way as
  // the others.
  std::string found = "(none)";
  // The first match in the order of topLevelWindows decides, so a query that fits both visible
  // popups tests that order too.
  for (HWND window : topLevelWindows()) {
    if (!GetParam().query(owner).matches(window)) continue;
    found = toUtf8(windowText(window));
    break;
  }
  EXPECT_EQ(found, GetParam().expected ? GetParam().expected : "(none)")
      << GetParam().query(owner).describe();
  // The owned window goes before its owner, because destroying an owner destroys the windows it
  // owns and would leave a dead handle here.
  DestroyWindow(hidden);
  DestroyWindow(owned);
  DestroyWindow(owner);
}

// "ry Own" fits both "Query Owned" and "Query Owner", so the upper one wins. ownedBy(nullptr) asks
// for windows without an owner and does not mean "any owner": it passes over the owned popup and
// finds "Query Owner". The caption part in the broad queries keeps other windows on the desktop
// from matching.
INSTANTIATE_TEST_SUITE_P(
    Queries, WindowQueryMatching,
    testing::Values(
        QueryCase{"ExactCaption", [](HWND) { return WindowQuery().caption(L"Query Owned"); },
                  "Query Owned"},
        QueryCase{"ExactCaptionIsNotAPart", [](HWND) { return WindowQuery().caption(L"Query"); },
                  nullptr},
        QueryCase{"CaptionPart", [](HWND) { return WindowQuery().captionContains(L"ry Own"); },
                  "Query Owned"},  // the owned popup lies above its owner
        QueryCase{"ClassIgnoresCase",
                  [](HWND) { return WindowQuery().className(L"static").captionContains(L"Query"); },
                  "Query Owned"},
        QueryCase{"Owner", [](HWND owner) { return WindowQuery().ownedBy(owner); }, "Query Owned"},
        QueryCase{"NoOwner",
                  [](HWND) { return WindowQuery().ownedBy(nullptr).captionContains(L"Query"); },
                  "Query Owner"},
        QueryCase{"OtherThread",
                  [](HWND) {
                    // Any id other than this thread's will do: the captions fit, so only the
                    // thread condition can turn the windows down.
                    return WindowQuery().captionContains(L"Query").thread(GetCurrentThreadId() + 1);
                  },
                  nullptr},
        QueryCase{"HiddenNeedsIncludeHidden",
                  [](HWND) { return WindowQuery().caption(L"Query Hidden"); }, nullptr},
        QueryCase{"IncludeHidden",
                  [](HWND) { return WindowQuery().caption(L"Query Hidden").includeHidden(); },
                  "Query Hidden"}),
    [](const auto& info) { return std::string(info.param.name); });

// The UI thread changes the window only after the driver saw the previous change, so each
// wait has to see its own state.
TEST(Waiting, SeesVisibilityEnablingAndDestruction) {
  HWND window = CreateWindowExW(0, L"STATIC", L"Changing", WS_POPUP, 10, 10, 50, 20, nullptr,
                                nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  // Carries the driver's progress to the UI thread; it is atomic because one thread writes it
  // while the other polls it.
  std::atomic<int> seen{0};
  Driver driver;
  driver.start([&] {
    step("visible", [&] {
      waitVisible(window);
      seen = 1;
    });
    step("disabled", [&] {
      // With false the wait is for the window to become disabled.
      waitEnabled(window, false);
      seen = 2;
    });
    step("hidden", [&] {
      waitHidden(window);
      seen = 3;
    });
    step("destroyed", [&] { waitDestroyed(window); });
  });
  ShowWindow(window, SW_SHOWNA);
  // Without this handshake the window could be shown and hidden again between two looks of the
  // driver, and waitVisible would then time out.
  waitUntil([&] { return seen == 1; }, "the driver to see the window shown");
  EnableWindow(window, FALSE);
  waitUntil([&] { return seen == 2; }, "the driver to see the window disabled");
  ShowWindow(window, SW_HIDE);
  waitUntil([&] { return seen == 3; }, "the driver to see the window hidden");
  // No further number is needed after the last change, as finish follows and the script ends with
  // waitDestroyed.
  DestroyWindow(window);
  driver.finish();
}

}  // namespace
}  // namespace zvtest
