// The checking helper for Win32 calls whose failure matters: reports the call, its place
// and the system's error text on the command line.
#include <windows.h>
#include <string>
#include "zvcore_host.h"

namespace {

std::wstring systemErrorText(DWORD error) {
  wchar_t* buffer = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::wstring text = length ? std::wstring(buffer, length) : L"error " + std::to_wstring(error);
  if (buffer) LocalFree(buffer);
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ')) {
    text.pop_back();
  }
  return text;
}

std::wstring widen(const char* text) {
  std::wstring out;
  for (; text && *text; ++text) out += static_cast<wchar_t>(static_cast<unsigned char>(*text));
  return out;
}

}  // namespace

bool zvcoreCheckWin32(bool ok, const char* call, const char* file, int line) {
  if (ok) return true;
  const DWORD error = GetLastError();
  zvcoreReportProblem((widen(call) + L" failed at " + widen(file) + L":" + std::to_wstring(line) +
                       L": " + systemErrorText(error))
                          .c_str());
  return false;
}
