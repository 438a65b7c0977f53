// A short wait that also serves the calling thread's messages, for polling loops that may
// run on a UI thread.
#pragma once

#include <windows.h>

namespace zvtest {

// A WM_QUIT met while pumping is held back and posted again when the pump goes away, for
// the message loop that owns it.
class PollingPump {
 public:
  enum class Serve { AlwaysMessages, MessagesOfWindowOwners };
  // With MessagesOfWindowOwners a thread without windows only waits: it has nothing to
  // serve, and Wine would turn the X pointer motion of its own SendInput moves, read late,
  // into moves back to where the cursor was.
  explicit PollingPump(Serve serve = Serve::MessagesOfWindowOwners);
  ~PollingPump();
  PollingPump(const PollingPump&) = delete;
  PollingPump& operator=(const PollingPump&) = delete;

  // Waits at most a few milliseconds, returning early when messages arrive.
  void waitBriefly();
  bool sawQuit() const { return quit_; }

 private:
  bool serves_;
  bool quit_ = false;
  int exitCode_ = 0;
};

}  // namespace zvtest
