// A short history of sent and received input, for the text of a failure.
#include "input_journal.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <deque>
#include <iostream>
#include <mutex>

#include "zvtest/driver_error.h"
#include "zvtest/message_recorder.h"
#include "zvtest/window_query.h"

namespace zvtest {
namespace {

// Keeps a capped, time-stamped list of input notes and prints it when a test fails. noteInput() is
// the way in, both for callers elsewhere and for the two hooks that InputWatch installs on its own
// thread. The first note also registers a test listener, which empties the list as each later test
// starts and prints recentInput() after a failed one. Notes may come from several threads, so the
// entries are touched only under the journal's mutex.
constexpr size_t kKeptEntries = 200;

struct Journal {
  std::mutex mutex;
  std::deque<std::string> entries;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

// Built on first use. Clearing the entries leaves start alone, so the times run on from one test
// to the next.
Journal& journal() {
  static Journal instance;
  return instance;
}

// The range takes in the character messages as well as key down and up.
bool isKeyMessage(UINT message) { return message >= WM_KEYFIRST && message <= WM_KEYLAST; }

// Client-area messages only, but moves and the wheel count as well as the buttons.
bool isMouseMessage(UINT message) { return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST; }

bool isActivationMessage(UINT message) {
  switch (message) {
    case WM_ACTIVATEAPP:
    case WM_ACTIVATE:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_CANCELMODE:
    case WM_CAPTURECHANGED:
      return true;
    default:
      return false;
  }
}

std::string hex(unsigned long long value) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%llX", value);
  return text;
}

std::string describeMessage(const char* how, HWND window, UINT message, WPARAM wParam) {
  return std::string(how) + " " + messageName(message) + " " + hex(wParam) + " at " +
         describeWindow(window);
}

LRESULT CALLBACK onRetrieved(int code, WPARAM removal, LPARAM lParam) {
  const MSG& message = *reinterpret_cast<const MSG*>(lParam);
  // A peek that leaves the message in the queue also calls this hook; without the PM_REMOVE test
  // one message could be noted several times.
  if (code == HC_ACTION && removal == PM_REMOVE) {
    if (isKeyMessage(message.message))
      noteInput(describeMessage("took", message.hwnd, message.message, message.wParam));
    else if (isMouseMessage(message.message))
      noteInput(describeMessage("took", message.hwnd, message.message, message.wParam) +
                " cursor " + pointText(message.pt));
  }
  return CallNextHookEx(nullptr, code, removal, lParam);
}

// Activation and focus messages are sent, not posted, so the retrieval hook would not see them.
// This hook runs before the window procedure does.
LRESULT CALLBACK onDelivered(int code, WPARAM sent, LPARAM lParam) {
  const CWPSTRUCT& message = *reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (code == HC_ACTION && isActivationMessage(message.message))
    noteInput(describeMessage("got", message.hwnd, message.message, message.wParam));
  return CallNextHookEx(nullptr, code, sent, lParam);
}

void clearInputJournal() {
  Journal& j = journal();
  std::lock_guard<std::mutex> lock(j.mutex);
  j.entries.clear();
}

class PrintOnFailure : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { clearInputJournal(); }
  void OnTestEnd(const testing::TestInfo& test) override {
    if (test.result()->Failed()) std::cout << recentInput() << std::flush;
  }
};

void printInputOfFailedTests() {
  static const bool installed = [] {
    // The listener list takes ownership of the object. The static makes this happen once,
    // whichever thread notes first.
    testing::UnitTest::GetInstance()->listeners().Append(new PrintOnFailure);
    return true;
  }();
  (void)installed;
}

}  // namespace

void noteInput(const std::string& line) {
  printInputOfFailedTests();
  Journal& j = journal();
  auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - j.start);
  std::lock_guard<std::mutex> lock(j.mutex);
  j.entries.push_back(std::to_string(elapsed.count()) + " ms [" +
                      std::to_string(GetCurrentThreadId()) + "] " + line);
  // One entry is added per call, so one removal is enough: the 201st note drops the oldest and
  // leaves 200.
  if (j.entries.size() > kKeptEntries) j.entries.pop_front();
}

std::string recentInput() {
  Journal& j = journal();
  std::lock_guard<std::mutex> lock(j.mutex);
  std::string text = "recent input (sent by the script, taken and got by the UI thread):\n";
  for (const std::string& entry : j.entries) text += "  " + entry + "\n";
  return text;
}

std::string pointText(POINT point) {
  return "(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")";
}

InputWatch::InputWatch() {
  DWORD thread = GetCurrentThreadId();
  ZVTEST_CHECK(retrieved_ = SetWindowsHookExW(WH_GETMESSAGE, onRetrieved, nullptr, thread));
  delivered_ = SetWindowsHookExW(WH_CALLWNDPROC, onDelivered, nullptr, thread);
  // The destructor does not run when a constructor throws, so the first hook has to be removed
  // here.
  if (!delivered_) {
    UnhookWindowsHookEx(retrieved_);
    failWin32("SetWindowsHookExW(WH_CALLWNDPROC)", __FILE__, __LINE__);
  }
}

InputWatch::~InputWatch() {
  UnhookWindowsHookEx(delivered_);
  UnhookWindowsHookEx(retrieved_);
}

}  // namespace zvtest
