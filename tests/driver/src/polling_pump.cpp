// A short wait that also serves the calling thread's messages.
#include "polling_pump.h"

namespace zvtest {
namespace {

constexpr DWORD kPollMilliseconds = 5;

}  // namespace

PollingPump::~PollingPump() {
  if (quit_) PostQuitMessage(exitCode_);
}

void PollingPump::waitBriefly() {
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
