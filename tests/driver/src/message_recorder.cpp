// Recording the messages of windows through a subclass procedure.
#include "zvtest/message_recorder.h"

#include <algorithm>
#include <atomic>
#include <map>

#include "zvtest/driver_error.h"
#include "zvtest/window_query.h"

namespace zvtest {
namespace {

// Records window messages by putting recordingProc in front of each watched window's own
// procedure. The procedure finds the original and the recorder in one table keyed by window,
// stores the message if the recorder wants it, and passes it on. Windows enter the table through
// watch(), called directly or from a creation hook that one recorder at a time may hold. The table
// mutex guards the table and each watched_ list, while a recorder's own mutex guards its messages;
// where both are held, the table mutex is taken first.
struct Subclass {
  WNDPROC original;
  MessageRecorder* recorder;  // nullptr once unwatched but still chained
  std::string label;
};

// Window procedures carry no context, so the subclassed windows live in one table.
std::mutex& tableMutex() {
  static std::mutex mutex;
  return mutex;
}

std::map<HWND, Subclass>& table() {
  static std::map<HWND, Subclass> windows;
  return windows;
}

LRESULT CALLBACK recordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  WNDPROC original = nullptr;
  {
    std::lock_guard<std::mutex> lock(tableMutex());
    auto it = table().find(window);
    if (it == table().end()) return DefWindowProcW(window, message, wParam, lParam);
    original = it->second.original;
    MessageRecorder* recorder = it->second.recorder;
    // Recording happens under the table lock, so unwatch() cannot finish, nor the recorder go
    // away, while it is in use here.
    if (recorder && recorder->wants(message))
      recorder->record({it->second.label, message, wParam, lParam});
    // WM_NCDESTROY is the last message a window gets. The entry goes now because the handle may be
    // reused for a new window; a later unwatch() finds nothing and returns.
    if (message == WM_NCDESTROY) {
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
      table().erase(it);
    }
  }
  // The lock is released by now: the original procedure may send further messages to watched
  // windows, which would come back here on the same thread and block on the mutex.
  return CallWindowProcW(original, window, message, wParam, lParam);
}

// The recorder whose creation hook is installed; hook procedures carry no context either.
std::atomic<MessageRecorder*> g_creationWatcher{nullptr};

}  // namespace

LRESULT CALLBACK onWindowCreation(int code, WPARAM wParam, LPARAM lParam) {
  MessageRecorder* recorder = g_creationWatcher.load();
  // This hook code comes before WM_NCCREATE and WM_CREATE, so a window watched from here has those
  // recorded too. An empty label leaves the window alone.
  if (code == HCBT_CREATEWND && recorder) {
    auto window = reinterpret_cast<HWND>(wParam);
    std::string label =
        recorder->labelNew_(window, *reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs);
    if (!label.empty()) recorder->watch(window, std::move(label));
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

MessageRecorder::MessageRecorder(std::initializer_list<UINT> only) : only_(only) {}

MessageRecorder::~MessageRecorder() {
  if (creationHook_) {
    UnhookWindowsHookEx(creationHook_);
    g_creationWatcher = nullptr;
  }
  std::vector<HWND> watched;
  {
    std::lock_guard<std::mutex> lock(tableMutex());
    // A copy is needed because unwatch() removes entries from watched_ and takes the same mutex,
    // which cannot be locked twice by one thread.
    watched = watched_;
  }
  for (HWND window : watched) unwatch(window);
}

void MessageRecorder::watchNewWindows(DWORD thread, NewWindowLabel label) {
  if (creationHook_) throw DriverError("this recorder already watches new windows");
  MessageRecorder* none = nullptr;
  // Claims the single slot in one step, so two recorders cannot both find it free. The label
  // function is set before the hook exists that calls it.
  if (!g_creationWatcher.compare_exchange_strong(none, this))
    throw DriverError("another recorder already watches new windows");
  labelNew_ = std::move(label);
  creationHook_ = SetWindowsHookExW(WH_CBT, onWindowCreation, nullptr, thread);
  if (!creationHook_) {
    g_creationWatcher = nullptr;
    failWin32("SetWindowsHookExW(WH_CBT)", __FILE__, __LINE__);
  }
}

void MessageRecorder::watch(HWND window, std::string label) {
  std::lock_guard<std::mutex> lock(tableMutex());
  if (table().count(window))
    throw DriverError("window is already watched: " + describeWindow(window));
  // The table entry exists before the procedure is swapped, so no message slips past.
  Subclass& entry = table()[window] = {nullptr, this, std::move(label)};
  SetLastError(0);
  auto previous =
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(recordingProc));
  if (!previous) {
    table().erase(window);
    failWin32("SetWindowLongPtrW(GWLP_WNDPROC)", __FILE__, __LINE__);
  }
  entry.original = reinterpret_cast<WNDPROC>(previous);
  watched_.push_back(window);
}

void MessageRecorder::unwatch(HWND window) {
  std::lock_guard<std::mutex> lock(tableMutex());
  watched_.erase(std::remove(watched_.begin(), watched_.end(), window), watched_.end());
  auto it = table().find(window);
  if (it == table().end() || it->second.recorder != this) return;
  // Someone may have subclassed the window after us: then stay in the chain, silently.
  if (GetWindowLongPtrW(window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(recordingProc)) {
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(it->second.original));
    table().erase(it);
  } else {
    // The entry must stay, since the later subclass still calls recordingProc, which needs the
    // original procedure. It goes at WM_NCDESTROY; until then watch() refuses the window.
    it->second.recorder = nullptr;
  }
}

std::vector<RecordedMessage> MessageRecorder::messages() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return recorded_;
}

std::vector<RecordedMessage> MessageRecorder::take() {
  std::lock_guard<std::mutex> lock(mutex_);
  // Reading and emptying under one lock means that no message can arrive in between and be lost.
  return std::exchange(recorded_, {});
}

void MessageRecorder::clear() { take(); }

void MessageRecorder::note(const std::string& label) { record({label, kNoteMessage, 0, 0}); }

void MessageRecorder::record(const RecordedMessage& message) {
  std::lock_guard<std::mutex> lock(mutex_);
  recorded_.push_back(message);
}

bool MessageRecorder::wants(UINT message) const { return only_.empty() || only_.count(message); }

}  // namespace zvtest
