// The driver of one UI thread: runs a test script on its own thread beside the modal UI.
#include "zvtest/ui_driver.h"

#include <gtest/gtest.h>

#include "idle_probe.h"
#include "input_journal.h"
#include "polling_pump.h"
#include "zvtest/driver_error.h"
#include "zvtest/window_query.h"

namespace zvtest {
namespace {

// Runs a test script on a second thread while the thread that built the driver stays free for its
// modal UI. The calling order is start, then the UI call that blocks, then finish, which signals
// finishing_, serves messages until the script thread sets ended_, joins it and reports its
// failure. The script thread writes failure_ and rescued_, and the UI thread reads them only after
// the join, so they need no lock.
constexpr int kCloseRounds = 10;
constexpr Timeout kCloseRoundWait{300};

std::vector<HWND> enabledVisibleWindowsOf(DWORD thread) {
  std::vector<HWND> windows;
  EnumThreadWindows(
      thread,
      [](HWND window, LPARAM context) -> BOOL {
        if (IsWindowVisible(window) && IsWindowEnabled(window))
          reinterpret_cast<std::vector<HWND>*>(context)->push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&windows));
  return windows;
}

// GetGUIThreadInfo fails unless cbSize already holds the size of the structure, so it is set
// before the call.
GUITHREADINFO guiThreadInfo(DWORD thread) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  ZVTEST_CHECK(GetGUIThreadInfo(thread, &info));
  return info;
}

}  // namespace

Driver::Driver()
    : uiThread_(GetCurrentThreadId()),
      probe_(std::make_unique<IdleProbe>()),
      watch_(std::make_unique<InputWatch>()) {
  // Both events are manual-reset: finishing_ is tested several times by waitForFinishCall and must
  // stay signalled until the next start resets it.
  ZVTEST_CHECK(finishing_ = CreateEventW(nullptr, TRUE, FALSE, nullptr));
  ZVTEST_CHECK(ended_ = CreateEventW(nullptr, TRUE, FALSE, nullptr));
}

Driver::~Driver() {
  finish();
  CloseHandle(ended_);
  CloseHandle(finishing_);
}

void Driver::start(std::function<void()> script) {
  if (!finished_) throw DriverError("the driver already runs a script");
  finished_ = false;
  failure_.clear();
  rescued_ = false;
  ResetEvent(finishing_);
  ResetEvent(ended_);
  // The thread comes last because it uses the flags and events reset above.
  thread_ = std::thread([this, script = std::move(script)] { runScript(script); });
}

void Driver::finish() {
  if (finished_) return;
  // Set before the waiting, so a second call, such as the one from the destructor, returns at
  // once.
  finished_ = true;
  SetEvent(finishing_);
  {
    // Keep serving the UI thread's messages: the script may still wait for it to be idle.
    PollingPump pump(PollingPump::Serve::AlwaysMessages);
    while (WaitForSingleObject(ended_, 0) != WAIT_OBJECT_0) pump.waitBriefly();
  }
  thread_.join();
  // A WM_QUIT left in the queue would end the next message loop of this thread. If none is queued,
  // the peek removes nothing.
  if (rescued_) {
    MSG quit;
    PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
  }
  if (!failure_.empty()) ADD_FAILURE() << "driver script: " << failure_;
}

void Driver::runScript(const std::function<void()>& script) {
  try {
    script();
  } catch (const std::exception& error) {
    failure_ = error.what();
  } catch (...) {
    failure_ = "unknown exception";
  }
  // A fatal assertion returns from the script without throwing, so failure_ alone would miss it. A
  // failed script goes straight to the rescue, while one that ended well first gives the UI grace_
  // milliseconds to reach finish.
  bool failed = !failure_.empty() || testing::Test::HasFatalFailure();
  if (!failed && !waitForFinishCall(grace_))
    failure_ = "the script ended but the UI thread did not return within " +
               std::to_string(grace_.count()) + " ms\n" + dumpTopLevelWindows();
  if (failed || !failure_.empty()) rescueUiThread();
  SetEvent(ended_);
}

// Closes the UI thread's enabled windows (the innermost modal one first answers WM_CLOSE
// as a cancel), and as a last resort ends its modal loops with WM_QUIT.
void Driver::rescueUiThread() {
  rescued_ = true;
  // The windows are listed anew each round, because closing a modal window can enable its owner.
  // Ten rounds of 300 ms give the UI about 3 seconds before WM_QUIT.
  for (int round = 0; round < kCloseRounds; ++round) {
    if (waitForFinishCall(Timeout{0})) return;
    for (HWND window : enabledVisibleWindowsOf(uiThread_)) PostMessageW(window, WM_CLOSE, 0, 0);
    if (waitForFinishCall(kCloseRoundWait)) return;
  }
  PostThreadMessageW(uiThread_, WM_QUIT, 0, 0);
}

bool Driver::waitForFinishCall(Timeout timeout) const {
  return WaitForSingleObject(finishing_, static_cast<DWORD>(timeout.count())) == WAIT_OBJECT_0;
}

void Driver::waitIdle(Timeout timeout) const { probe_->waitIdle(timeout); }

HWND Driver::focus() const { return guiThreadInfo(uiThread_).hwndFocus; }

HWND Driver::activeWindow() const { return guiThreadInfo(uiThread_).hwndActive; }

HWND Driver::mouseCapture() const { return guiThreadInfo(uiThread_).hwndCapture; }

void Driver::waitFocus(HWND window, Timeout timeout) const {
  waitUntil([&] { return focus() == window; }, "focus on " + describeWindow(window),
            [&] { return "the focus is on " + describeWindow(focus()); }, timeout);
}

}  // namespace zvtest
