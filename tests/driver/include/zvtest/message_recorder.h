// Recording the messages of windows through a subclass procedure, and comparing the
// recorded order with an expected table.
#pragma once

#include <windows.h>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace zvtest {

struct RecordedMessage {
  std::string window;  // the label given to watch()
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};

enum ExpectFlag : unsigned {
  kAnyParams = 0,
  kOptional = 1,  // may be missing from the recording
  kWParam = 2,    // wParam must equal
  kLParam = 4,    // lParam must equal
  // For sequenceMatchesAmongExpected: such a message must not be recorded at all; the
  // entry only names it as one that matters.
  kNever = 8,
};

// What MessageRecorder::note records: a step of the test or the host placed among the
// messages, so that its order to them can be checked.
constexpr UINT kNoteMessage = WM_APP + 0x3FFF;

struct ExpectedMessage {
  UINT message = 0;
  unsigned flags = kAnyParams;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  const char* window = nullptr;  // a watch() label, or nullptr for any window
};

LRESULT CALLBACK onWindowCreation(int code, WPARAM wParam, LPARAM lParam);

// Watches windows by replacing their window procedure (SetWindowLongPtr, so it works from
// any thread of this process); restores every procedure on destruction. Messages are
// recorded on the thread that owns the window, read from any thread.
class MessageRecorder {
 public:
  // Records only these messages; an empty list records everything.
  explicit MessageRecorder(std::initializer_list<UINT> only = {});
  ~MessageRecorder();
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;

  void watch(HWND window, std::string label);
  void unwatch(HWND window);
  // Watches every window that thread creates from now on and that label() names (an empty
  // name skips it), from its very first message: a CBT hook subclasses it at creation, so
  // WM_NCCREATE and WM_INITDIALOG are recorded too. One recorder at a time may do this.
  // At creation a child's id is only in creation.hMenu.
  using NewWindowLabel = std::function<std::string(HWND window, const CREATESTRUCTW& creation)>;
  void watchNewWindows(DWORD thread, NewWindowLabel label);

  std::vector<RecordedMessage> messages() const;
  // The messages recorded so far, leaving the recording empty.
  std::vector<RecordedMessage> take();
  void clear();
  // Records a note under the label, in order with the messages (any thread).
  void note(const std::string& label);

  // Called by the subclass procedure.
  void record(const RecordedMessage& message);
  bool wants(UINT message) const;

 private:
  std::set<UINT> only_;
  mutable std::mutex mutex_;
  std::vector<RecordedMessage> recorded_;
  std::vector<HWND> watched_;
  HHOOK creationHook_ = nullptr;
  NewWindowLabel labelNew_;

  friend LRESULT CALLBACK onWindowCreation(int code, WPARAM wParam, LPARAM lParam);
};

// ok_sequence-style check: expected entries in order, optional ones may be skipped, no
// other messages allowed in between or after. On mismatch both sequences are printed.
testing::AssertionResult sequenceMatches(const std::vector<RecordedMessage>& actual,
                                         const std::vector<ExpectedMessage>& expected,
                                         const std::string& context);

// The same, over only the recorded messages that some expected entry could match: the
// table names the messages whose order is the behaviour, the others may come anywhere.
// Among those that count, none may come in between, after, or at all when its entry is
// kNever. The dump shows the whole recording, the messages that did not count marked.
testing::AssertionResult sequenceMatchesAmongExpected(const std::vector<RecordedMessage>& actual,
                                                      const std::vector<ExpectedMessage>& expected,
                                                      const std::string& context);

// "WM_COMMAND", or "0x1234" for messages without a name here.
std::string messageName(UINT message);

}  // namespace zvtest
