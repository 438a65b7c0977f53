// Telling when a UI thread is idle through a message hook on that thread.
#include "idle_probe.h"

#include <atomic>

#include "input_journal.h"
#include "zvtest/driver_error.h"
#include "zvtest/window_query.h"

namespace zvtest {
namespace {

// An unassigned virtual key: no control or dialog reacts to it, and the hook turns it into
// WM_NULL before anyone sees it.
constexpr WORD kMarkerKey = 0x97;

std::atomic<unsigned> g_requested{0};  // raised by waitIdle, one per request
std::atomic<unsigned> g_reached{0};    // the request the UI thread has proven idle for
std::atomic<const IdleProbe*> g_probe{nullptr};
unsigned g_timerFor = 0;  // UI thread only
UINT_PTR g_timer = 0;     // UI thread only

UINT probeMessage() {
  static const UINT message = RegisterWindowMessageW(L"zvtest.IdleProbe");
  return message;
}

bool isMarkerKey(const MSG& message) {
  return (message.message == WM_KEYDOWN || message.message == WM_KEYUP ||
          message.message == WM_SYSKEYDOWN || message.message == WM_SYSKEYUP) &&
         message.wParam == kMarkerKey;
}

// Wine reads a thread's X events only while that thread waits for messages, and a thread
// that always has a message to take may not wait before the timer comes. A wait of no time
// makes it read them now; an EnterNotify among them becomes a move of the cursor, taken
// before the timer.
void readPendingX11Events() { MsgWaitForMultipleObjects(0, nullptr, FALSE, 0, QS_ALLINPUT); }

void armTimer() {
  readPendingX11Events();
  if (g_timer) KillTimer(nullptr, g_timer);
  g_timerFor = g_requested.load();
  g_timer = SetTimer(nullptr, 0, 0, nullptr);
}

void onProbeTimer() {
  KillTimer(nullptr, g_timer);
  g_timer = 0;
  readPendingX11Events();
  g_reached = g_timerFor;
}

void observe(MSG& message) {
  if (isMarkerKey(message)) {
    if (message.message == WM_KEYUP || message.message == WM_SYSKEYUP) armTimer();
  } else if (message.message == probeMessage() && message.hwnd == nullptr) {
    armTimer();
  } else if (message.message == WM_TIMER && message.hwnd == nullptr && g_timer &&
             message.wParam == g_timer) {
    onProbeTimer();
  } else {
    return;
  }
  message.message = WM_NULL;
}

LRESULT CALLBACK onGetMessage(int code, WPARAM removal, LPARAM lParam) {
  if (code == HC_ACTION && removal == PM_REMOVE) observe(*reinterpret_cast<MSG*>(lParam));
  return CallNextHookEx(nullptr, code, removal, lParam);
}

void sendMarkerKey() {
  INPUT keys[2]{};
  for (INPUT& key : keys) {
    key.type = INPUT_KEYBOARD;
    key.ki.wVk = kMarkerKey;
  }
  keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
  noteInput("sent the idle marker key to the foreground " + describeWindow(GetForegroundWindow()));
  if (SendInput(2, keys, sizeof(INPUT)) != 2) failWin32("SendInput", __FILE__, __LINE__);
}

}  // namespace

IdleProbe::IdleProbe() : thread_(GetCurrentThreadId()) {
  const IdleProbe* none = nullptr;
  if (!g_probe.compare_exchange_strong(none, this))
    throw DriverError("only one idle probe may exist at a time");
  hook_ = SetWindowsHookExW(WH_GETMESSAGE, onGetMessage, nullptr, thread_);
  if (!hook_) {
    g_probe = nullptr;
    failWin32("SetWindowsHookExW(WH_GETMESSAGE)", __FILE__, __LINE__);
  }
}

IdleProbe::~IdleProbe() {
  UnhookWindowsHookEx(hook_);
  if (g_timer) KillTimer(nullptr, g_timer);
  g_timer = 0;
  g_probe = nullptr;
}

const IdleProbe* IdleProbe::current() { return g_probe.load(); }

void IdleProbe::waitIdle(Timeout timeout) const {
  unsigned request = ++g_requested;
  // Input goes to the foreground thread; when that is the UI thread a marker key queued
  // behind the earlier input proves the input was taken (SendInput may deliver late).
  if (GetWindowThreadProcessId(GetForegroundWindow(), nullptr) == thread_)
    sendMarkerKey();
  else
    ZVTEST_CHECK(PostThreadMessageW(thread_, probeMessage(), 0, 0));
  waitUntil([&] { return g_reached.load() >= request; },
            "the UI thread (" + std::to_string(thread_) + ") to become idle", timeout);
}

}  // namespace zvtest
