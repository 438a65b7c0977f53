// A zvcad.exe session in a process of its own, driven as a person drives it: lines typed
// at its command line, clicks in its drawing view, its dialogs found and answered.
#pragma once
#include <windows.h>

#include <string>

#include "zvtest/child_process.h"
#include "zvtest/wait.h"

namespace zvtest {

class AppSession {
 public:
  // Starts the application with the arguments in its own folder and waits for its main
  // window, which it then brings to the foreground.
  AppSession(const std::wstring& application, const std::wstring& arguments,
             Timeout timeout = Timeout{20000});
  ~AppSession() = default;  // the process is ended if it still runs
  AppSession(const AppSession&) = delete;
  AppSession& operator=(const AppSession&) = delete;

  DWORD processId() const { return process_.processId(); }
  HWND mainWindow() const { return main_; }
  HWND view() const;
  // Everything the command line has shown so far, and how long that is: a mark from
  // which the waits below look for what comes next.
  std::wstring history() const;
  size_t historyLength() const { return history().size(); }

  // Types the text and Enter at the command line.
  void typeLine(const std::wstring& text) const;
  // Types the line and waits for the prompt that it brings.
  void answer(const std::wstring& line, const std::wstring& nextPrompt,
              Timeout timeout = kDefaultTimeout) const;
  // Waits until the command line has shown more than since and ends with text (trailing
  // blanks aside), so that a prompt already shown before the mark does not count.
  void waitForPrompt(const std::wstring& text, size_t since = 0,
                     Timeout timeout = kDefaultTimeout) const;
  // A visible dialog of the session whose caption is caption.
  HWND waitForDialog(const std::wstring& caption, Timeout timeout = kDefaultTimeout) const;
  // True when the process ended within the time, with its exit code.
  bool waitForExit(Timeout timeout, DWORD& exitCode) const;

 private:
  ChildProcess process_;
  HWND main_ = nullptr;
};

// The path of a file in the folder of this process's executable.
std::wstring besideThisExecutable(const std::wstring& file);

// A Windows path for a path of this machine's file system ("/a/b" becomes "Z:\a\b").
std::wstring windowsPath(const std::wstring& path);

}  // namespace zvtest
