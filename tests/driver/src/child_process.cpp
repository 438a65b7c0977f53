// Starting, awaiting and ending a test's child process.
#include "zvtest/child_process.h"

namespace zvtest {

// Owns one child process from its start until its handle is closed. A failed start throws nothing,
// and both the wait and the destructor test process_ before they use it.
ChildProcess::ChildProcess(const std::wstring& executable, const std::wstring& arguments,
                           const std::wstring& folder) {
  // The quotes keep a path with blanks together as the first argument. CreateProcessW may write to
  // this buffer, so it must be a modifiable string.
  std::wstring commandLine = L"\"" + executable + L"\" " + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION info{};
  if (!CreateProcessW(executable.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.c_str(), &startup, &info))
    return;
  CloseHandle(info.hThread);
  process_ = info.hProcess;
  processId_ = info.dwProcessId;
}

ChildProcess::~ChildProcess() {
  if (!process_) return;
  if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) {
    TerminateProcess(process_, 99);
    // TerminateProcess returns before the process has ended, so its end is awaited here.
    WaitForSingleObject(process_, 10000);
  }
  CloseHandle(process_);
}

bool ChildProcess::waitForExit(DWORD milliseconds, DWORD& exitCode) const {
  if (!process_ || WaitForSingleObject(process_, milliseconds) != WAIT_OBJECT_0) return false;
  return GetExitCodeProcess(process_, &exitCode) != 0;
}

}  // namespace zvtest
