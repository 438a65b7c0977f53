// Reporting of the class library's own problems through the reporter the host installs.
#include "afx_problem.h"
#include <cstdio>
#include <string>

// Sends the class library's problem reports to one place. AfxReportProblem hands each text to the
// installed reporter, or to the debugger and stderr while none is set. AfxCheckWin32 builds such a
// text from a failed call and passes the outcome through.
static AfxProblemReporter problemReporter = nullptr;

void AfxSetProblemReporter(AfxProblemReporter reporter) { problemReporter = reporter; }

void AfxReportProblem(const wchar_t* text) {
  if (problemReporter) {
    problemReporter(text);
    return;
  }
  ::OutputDebugStringW(text);
  fwprintf(stderr, L"%ls\n", text);
}

static std::wstring widen(const char* text) {
  std::wstring out;
  // Through unsigned char, so byte 0xE9 becomes U+00E9 and not a sign-extended value.
  for (; text && *text; ++text) out += (wchar_t)(unsigned char)*text;
  return out;
}

bool AfxCheckWin32(bool ok, const char* call, const char* file, int line) {
  if (ok) return true;
  // Read first, since later calls can overwrite the thread's last error.
  DWORD error = ::GetLastError();
  wchar_t* systemText = nullptr;
  ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, (LPWSTR)&systemText, 0, nullptr);
  std::wstring text = L"Class library: " + widen(call) + L" failed at " + widen(file) + L":" +
                      std::to_wstring(line) + L" (error " + std::to_wstring(error) + L")";
  // Stays null when the system has no text for the error.
  if (systemText) {
    text += L": ";
    text += systemText;
    ::LocalFree(systemText);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r')) text.pop_back();
  }
  AfxReportProblem(text.c_str());
  return false;
}
