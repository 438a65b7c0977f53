// The driver of one UI thread: runs a test script on its own thread while the UI thread
// runs the modal UI, and knows when the UI thread is idle and what it has focused.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "zvtest/wait.h"

namespace zvtest {

class IdleProbe;
class InputWatch;

// Construct on the UI thread (the test's main thread). Typical use:
//   zvtest::Driver driver;
//   driver.start([&] { HWND dlg = waitForWindow(...); typeText(L"12"); driver.waitIdle(); ... });
//   DialogBoxIndirectParamW(...);   // modal, on the UI thread
//   driver.finish();                // reports the script's failures to the current test
//
// If the script throws (DriverError or anything else), fails an ASSERT_*, or returns while
// the UI thread stays in its modal UI longer than the grace period (3 s unless set), the
// driver closes the UI thread's windows (WM_CLOSE, then WM_QUIT) so that the test does
// not hang, and finish() reports why. GoogleTest EXPECT_* work inside the script.
// One Driver may exist at a time.
class Driver {
 public:
  Driver();
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  DWORD uiThreadId() const { return uiThread_; }

  void start(std::function<void()> script);
  // On the UI thread: pumps messages until the script has ended, then adds a test failure
  // for whatever went wrong in it. Called by the destructor when the test did not.
  void finish();

  // From the script: returns once the UI thread has retrieved every input event sent so
  // far, every message posted before, has nothing left to paint, and has read the X events
  // that had reached it.
  void waitIdle(Timeout timeout = kDefaultTimeout) const;

  // GetGUIThreadInfo of the UI thread.
  HWND focus() const;
  HWND activeWindow() const;
  HWND mouseCapture() const;
  void waitFocus(HWND window, Timeout timeout = kDefaultTimeout) const;

  // How long the script may leave the UI thread in its modal UI after it returned.
  void setGracePeriod(Timeout grace) { grace_ = grace; }

 private:
  void runScript(const std::function<void()>& script);
  void rescueUiThread();
  bool waitForFinishCall(Timeout timeout) const;

  DWORD uiThread_;
  std::unique_ptr<IdleProbe> probe_;
  std::unique_ptr<InputWatch> watch_;
  Timeout grace_{3000};
  std::thread thread_;
  HANDLE finishing_;  // set by finish(): the UI thread is back from its modal UI
  HANDLE ended_;      // set when the script thread is done
  std::string failure_;
  bool finished_ = true;
  bool rescued_ = false;
};

}  // namespace zvtest
