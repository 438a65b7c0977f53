// Telling when a UI thread is idle: a message hook on that thread sees a marker arrive
// behind all earlier input and posted messages, then a zero-delay timer arrive behind all
// painting (timers are the lowest-priority messages a thread retrieves), and makes the
// thread read the X events that have reached it.
#pragma once

#include <windows.h>

#include "zvtest/wait.h"

namespace zvtest {

class IdleProbe {
 public:
  // Must be constructed on the thread it watches; one probe per process at a time.
  IdleProbe();
  ~IdleProbe();
  IdleProbe(const IdleProbe&) = delete;
  IdleProbe& operator=(const IdleProbe&) = delete;

  // From any other thread.
  void waitIdle(Timeout timeout) const;
  DWORD thread() const { return thread_; }

  // The probe that exists now, or nullptr.
  static const IdleProbe* current();

 private:
  DWORD thread_;
  HHOOK hook_;
};

}  // namespace zvtest
