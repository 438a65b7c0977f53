// Finding, reading and answering message boxes (dialog class #32770 with a text static 0xFFFF).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "zvtest/wait.h"

namespace zvtest {

enum class MessageBoxIcon { None, Information, Warning, Error, Question, Other };

const char* iconName(MessageBoxIcon icon);

class MessageBoxWindow {
 public:
  explicit MessageBoxWindow(HWND window) : window_(window) {}

  HWND handle() const { return window_; }
  std::wstring text() const;
  std::wstring caption() const;
  MessageBoxIcon icon() const;
  std::vector<int> buttons() const;  // ids of the push buttons, left to right

  // Real click on the button with this id (IDOK, IDYES, ...).
  void clickButton(int id) const;
  // Brings the box to the foreground and presses a key (Enter, Escape, Alt+letter, ...).
  void pressKey(WORD virtualKey, unsigned modifiers = 0) const;

 private:
  HWND window_;
};

// A visible message box owned by owner (any owner when owner is nullptr).
MessageBoxWindow waitForMessageBox(HWND owner = nullptr, Timeout timeout = kDefaultTimeout);

// True for a dialog-class window that has the message-box text static.
bool isMessageBox(HWND window);

}  // namespace zvtest
