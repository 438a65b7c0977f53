// Appends the command line's text to the log file as it is shown, so that the log is
// complete even if the application ends abruptly.
#include "session_log.h"
#include <vector>
#include "zvcore_host.h"

SessionLog::~SessionLog() {
  if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
}

bool SessionLog::open(const std::wstring& path) {
  file_ = CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                      FILE_ATTRIBUTE_NORMAL, nullptr);
  return ZV_CHECK_WIN32(file_ != INVALID_HANDLE_VALUE);
}

void SessionLog::append(const std::wstring& text) {
  if (file_ == INVALID_HANDLE_VALUE || text.empty()) return;
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::vector<char> bytes(static_cast<size_t>(size));
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), bytes.data(), size,
                      nullptr, nullptr);
  DWORD written = 0;
  if (!WriteFile(file_, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr)) {
    // Reporting writes to the command line, which writes here again: stop logging first.
    CloseHandle(file_);
    file_ = INVALID_HANDLE_VALUE;
    zvcoreCheckWin32(false, "WriteFile", __FILE__, __LINE__);
  }
}
