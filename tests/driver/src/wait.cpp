// Waiting for windows and conditions, always with a timeout, by polling with a short wait.
#include "zvtest/wait.h"

#include "polling_pump.h"
#include "zvtest/controls.h"
#include "zvtest/driver_error.h"

namespace zvtest {
// Polls a condition until it holds, and throws DriverError with a list of the windows once the
// time is up; the waits below differ only in the condition and the text they pass. The condition
// is tested before the deadline, so one that already holds succeeds even with a timeout of 0. The
// pump waits briefly between two tests. stateAtTimeout may be empty and is called only on failure.
void waitUntil(const std::function<bool()>& condition, std::string_view what,
               const std::function<std::string()>& stateAtTimeout, Timeout timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  PollingPump pump;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) {
      std::string message = "timed out after " + std::to_string(timeout.count()) +
                            " ms waiting for " + std::string(what) + "\n";
      if (stateAtTimeout) message += stateAtTimeout() + "\n";
      throw DriverError(message + dumpTopLevelWindows());
    }
    pump.waitBriefly();
  }
}

void waitUntil(const std::function<bool()>& condition, std::string_view what, Timeout timeout) {
  waitUntil(condition, what, nullptr, timeout);
}

HWND waitForWindow(const WindowQuery& query, Timeout timeout) {
  HWND found = nullptr;
  waitUntil(
      [&] {
        // The windows are listed again on each pass, so one created during the wait is found. The
        // first match ends the search.
        for (HWND window : topLevelWindows(query.processId())) {
          if (query.matches(window)) {
            found = window;
            return true;
          }
        }
        return false;
      },
      query.describe(), timeout);
  return found;
}

HWND waitForControl(HWND parent, int id, Timeout timeout) {
  HWND found = nullptr;
  waitUntil([&] { return (found = findControl(parent, id)) != nullptr; },
            "control " + std::to_string(id) + " in " + describeWindow(parent), timeout);
  return found;
}

void waitVisible(HWND window, Timeout timeout) {
  waitUntil([&] { return IsWindowVisible(window) != FALSE; },
            "window to become visible: " + describeWindow(window), timeout);
}

void waitHidden(HWND window, Timeout timeout) {
  // IsWindowVisible also returns FALSE for a destroyed window, so destruction ends this wait too.
  waitUntil([&] { return !IsWindowVisible(window); },
            "window to become hidden: " + describeWindow(window), timeout);
}

void waitDestroyed(HWND window, Timeout timeout) {
  // The description is built before the wait starts, while the window normally still exists, so a
  // timeout can name its class and caption.
  waitUntil([&] { return !IsWindow(window); }, "window to be destroyed: " + describeWindow(window),
            timeout);
}

void waitEnabled(HWND window, bool enabled, Timeout timeout) {
  waitUntil([&] { return isEnabled(window) == enabled; },
            std::string(enabled ? "window to become enabled: " : "window to become disabled: ") +
                describeWindow(window),
            timeout);
}

}  // namespace zvtest
