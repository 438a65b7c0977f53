// The log file that receives everything the command line shows, appended as UTF-8.
#pragma once
#include <windows.h>
#include <string>

class SessionLog {
 public:
  ~SessionLog();
  bool open(const std::wstring& path);
  void append(const std::wstring& text);

 private:
  HANDLE file_ = INVALID_HANDLE_VALUE;
};
