// A process that a test starts from an executable of the build, such as zvcad.exe.
#pragma once
#include <windows.h>

#include <string>

namespace zvtest {

class ChildProcess {
 public:
  // Starts the executable with the arguments, in folder as its current folder.
  ChildProcess(const std::wstring& executable, const std::wstring& arguments,
               const std::wstring& folder);
  // Ends the process if it still runs, and waits until it has gone, so that the files it
  // held can be removed.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return process_ != nullptr; }
  DWORD processId() const { return processId_; }
  // True when it ended within the time; its exit code is then in exitCode.
  bool waitForExit(DWORD milliseconds, DWORD& exitCode) const;

 private:
  HANDLE process_ = nullptr;
  DWORD processId_ = 0;
};

}  // namespace zvtest
