// Making the threads of another process read their X events, through a hook placed in them.
#include "other_process_events.h"

#include <string>
#include <vector>

#include "event_reader.h"

#include "input_journal.h"
#include "zvtest/app_session.h"
#include "zvtest/driver_error.h"
#include "zvtest/window_query.h"

namespace zvtest {
namespace {

// The top-level window under a screen point when another process owns it, else null. The
// X server tells the window under the pointer when a pointer grab ends, and only the
// thread that made that window reads what it is told.
HWND otherProcessWindowAt(POINT screen) {
  HWND window = WindowFromPoint(screen);
  if (!window) return nullptr;
  window = GetAncestor(window, GA_ROOT);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (window == GetDesktopWindow() || process == GetCurrentProcessId()) return nullptr;
  return window;
}

// One window per thread: each thread needs to read its events only once.
std::vector<HWND> oneWindowPerThread(std::initializer_list<HWND> windows) {
  std::vector<HWND> chosen;
  std::vector<DWORD> threads;
  for (HWND window : windows) {
    if (!window) continue;
    const DWORD thread = GetWindowThreadProcessId(window, nullptr);
    bool seen = false;
    for (DWORD known : threads) seen = seen || known == thread;
    if (seen) continue;
    threads.push_back(thread);
    chosen.push_back(window);
  }
  return chosen;
}

struct EventReader {
  HMODULE library;
  HOOKPROC hook;
};

// Loaded once, by its full path: the hook library lies next to every driven executable.
const EventReader& eventReader() {
  static const EventReader reader = [] {
    const std::wstring path = besideThisExecutable(kEventReaderLibrary);
    HMODULE library = LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!library) failWin32(("LoadLibraryExW(" + toUtf8(path) + ")").c_str(), __FILE__, __LINE__);
    auto hook = reinterpret_cast<HOOKPROC>(
        reinterpret_cast<void*>(GetProcAddress(library, kEventReaderHook)));
    if (!hook) failWin32("GetProcAddress(zvtestReadEventsHook)", __FILE__, __LINE__);
    return EventReader{library, hook};
  }();
  return reader;
}

UINT readEventsMessage() {
  static const UINT message = RegisterWindowMessageW(kReadEventsMessage);
  return message;
}

// The reader's hook on one thread, for as long as this lives.
class ReaderHook {
 public:
  explicit ReaderHook(DWORD thread) {
    hook_ = SetWindowsHookExW(WH_CALLWNDPROC, eventReader().hook, eventReader().library, thread);
    if (!hook_) failWin32("SetWindowsHookExW(WH_CALLWNDPROC)", __FILE__, __LINE__);
  }
  ~ReaderHook() { UnhookWindowsHookEx(hook_); }
  ReaderHook(const ReaderHook&) = delete;
  ReaderHook& operator=(const ReaderHook&) = delete;

 private:
  HHOOK hook_;
};

// A thread that always has a message to take never enters its message wait, where Wine
// reads its X events, so the hook has it read them when it is sent the message. A window
// that went away meanwhile leaves its thread nothing more to move.
void readEventsOfThreadOf(HWND window, Timeout timeout) {
  const ReaderHook hook(GetWindowThreadProcessId(window, nullptr));
  DWORD_PTR result = 0;
  if (SendMessageTimeoutW(window, readEventsMessage(), 0, 0, SMTO_NORMAL,
                          static_cast<UINT>(timeout.count()), &result)) {
    noteInput("the thread of " + describeWindow(window) + " read its X events");
    return;
  }
  if (!IsWindow(window)) return;
  throw DriverError("timed out after " + std::to_string(timeout.count()) +
                    " ms waiting for the thread of " + describeWindow(window) +
                    " to take a sent message, so that it reads its X events");
}

}  // namespace

bool makeOtherProcessThreadsReadTheirEvents(POINT from, POINT to, Timeout timeout) {
  const std::vector<HWND> windows =
      oneWindowPerThread({otherProcessWindowAt(from), otherProcessWindowAt(to)});
  for (HWND window : windows) readEventsOfThreadOf(window, timeout);
  return !windows.empty();
}

}  // namespace zvtest
