// Failures of the test driver: exception text for Win32 and COM errors, step labels.
#include "zvtest/driver_error.h"

#include <cstdio>

namespace zvtest {
namespace {

// Turns error codes into DriverError texts that name the call, its place, the code and the
// system's message, all in UTF-8. failWin32 must directly follow the failed call, because it reads
// the thread's last error.
std::string systemMessage(DWORD code) {
  wchar_t* buffer = nullptr;
  // With ALLOCATE_BUFFER the system allocates the text and stores its address in buffer, hence the
  // cast. IGNORE_INSERTS leaves placeholders such as %1 alone, as no arguments are given.
  DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::wstring text = length ? std::wstring(buffer, length) : L"(no system text)";
  LocalFree(buffer);
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r')) text.pop_back();
  return toUtf8(text);
}

std::string location(const char* call, const char* file, int line) {
  return std::string(call) + " failed at " + file + ":" + std::to_string(line);
}

}  // namespace

std::string toUtf8(std::wstring_view text) {
  if (text.empty()) return {};
  // The first call only measures. As the length is passed, no terminating null is counted: L"é"
  // gives 2 bytes.
  int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                 nullptr, nullptr);
  std::string out(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                      nullptr, nullptr);
  return out;
}

void failWin32(const char* call, const char* file, int line) {
  DWORD code = GetLastError();
  throw DriverError(location(call, file, line) + ": error " + std::to_string(code) + " " +
                    systemMessage(code));
}

void failHresult(HRESULT result, const char* call, const char* file, int line) {
  char hex[16];
  std::snprintf(hex, sizeof hex, "0x%08lX", static_cast<unsigned long>(result));
  throw DriverError(location(call, file, line) + ": HRESULT " + hex + " " +
                    systemMessage(static_cast<DWORD>(result)));
}

// Nested steps put the outer label first: step "a": step "b": and then the error. Exceptions of
// other types pass through without a label.
void step(std::string_view label, const std::function<void()>& action) {
  try {
    action();
  } catch (const DriverError& error) {
    throw DriverError("step \"" + std::string(label) + "\": " + error.what());
  }
}

}  // namespace zvtest
