// A short wait that also serves the calling thread's messages.
#include "polling_pump.h"

namespace zvtest {
namespace {

// Waits in short steps for polling loops, and on threads that serve messages also dispatches what
// has arrived. The constructor decides once which kind of wait applies. After a WM_QUIT no more
// messages are taken, and the destructor posts it again.
constexpr DWORD kPollMilliseconds = 5;

bool ownsWindows(DWORD thread) {
  bool found = false;
  EnumThreadWindows(
      thread,
      [](HWND, LPARAM context) -> BOOL {
        *reinterpret_cast<bool*>(context) = true;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

}  // namespace

PollingPump::PollingPump(Serve serve)
    : serves_(serve == Serve::AlwaysMessages || ownsWindows(GetCurrentThreadId())) {}

PollingPump::~PollingPump() {
  if (quit_) PostQuitMessage(exitCode_);
}

void PollingPump::waitBriefly() {
  if (!serves_) {
    Sleep(kPollMilliseconds);
    return;
  }
  // After a quit the empty mask makes this a plain timed wait.
  MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollMilliseconds, quit_ ? 0 : QS_ALLINPUT);
  MSG message;
  while (!quit_ && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      quit_ = true;
      exitCode_ = static_cast<int>(message.wParam);
      return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace zvtest
