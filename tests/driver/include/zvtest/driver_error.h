// Failures of the test driver: one exception type, a Win32 checking helper, step labels.
#pragma once

#include <windows.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zvtest {

// Thrown by every driver call that fails (a timeout, a failed Win32 call); the message
// says what was awaited or called and, for timeouts, which windows existed.
class DriverError : public std::runtime_error {
 public:
  explicit DriverError(const std::string& what) : std::runtime_error(what) {}
};

std::string toUtf8(std::wstring_view text);

// Throws DriverError naming the call, file, line and the system's error text.
[[noreturn]] void failWin32(const char* call, const char* file, int line);
[[noreturn]] void failHresult(HRESULT result, const char* call, const char* file, int line);

// Runs one labelled step of a script; a DriverError from it is rethrown with the label
// in front, so a failure says which step it was.
void step(std::string_view label, const std::function<void()>& action);

}  // namespace zvtest

// Evaluates a Win32 call whose zero/false/null result means failure.
#define ZVTEST_CHECK(call)                                       \
  do {                                                           \
    if (!(call)) ::zvtest::failWin32(#call, __FILE__, __LINE__); \
  } while (0)

// Evaluates a COM call; a failed HRESULT throws.
#define ZVTEST_CHECK_HR(call)                                                             \
  do {                                                                                    \
    HRESULT zvtest_hr_ = (call);                                                          \
    if (FAILED(zvtest_hr_)) ::zvtest::failHresult(zvtest_hr_, #call, __FILE__, __LINE__); \
  } while (0)
