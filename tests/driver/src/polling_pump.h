// A short wait that also serves the calling thread's messages, for polling loops that may
// run on a UI thread.
#pragma once

#include <windows.h>

namespace zvtest {

// A WM_QUIT met while pumping is held back and posted again when the pump goes away, for
// the message loop that owns it.
class PollingPump {
 public:
  PollingPump() = default;
  ~PollingPump();
  PollingPump(const PollingPump&) = delete;
  PollingPump& operator=(const PollingPump&) = delete;

  // Waits at most a few milliseconds, returning early when messages arrive.
  void waitBriefly();
  bool sawQuit() const { return quit_; }

 private:
  bool quit_ = false;
  int exitCode_ = 0;
};

}  // namespace zvtest
