// Starting zvcad.exe and talking to it through its command line, as a person does.
#include "zvtest/app_session.h"

#include "zvtest/controls.h"
#include "zvtest/driver_error.h"
#include "zvtest/input.h"

namespace zvtest {
namespace {

// The command line's controls in zvcad.exe's main window.
constexpr int kViewId = 100;
constexpr int kHistoryId = 101;

// Cuts everything after the last character that is not blank. Text of nothing but blanks gives
// npos and is erased from 0, so the result is empty; "Command: \r\n" becomes "Command:".
std::wstring withoutTrailingBlanks(std::wstring text) {
  const size_t end = text.find_last_not_of(L" \t\r\n");
  text.erase(end == std::wstring::npos ? 0 : end + 1);
  return text;
}

// The size test must come first: with a shorter text the unsigned subtraction would wrap round. An
// empty end matches every text.
bool endsWith(const std::wstring& text, const std::wstring& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A name without a slash gives ".", the current folder; "C:\zv\bin\zvcad.exe" gives "C:\zv\bin".
std::wstring folderOf(const std::wstring& file) {
  const size_t slash = file.find_last_of(L"\\/");
  return slash == std::wstring::npos ? L"." : file.substr(0, slash);
}

// The last lines of a long history, enough to see where a session stands.
std::string tailOf(const std::wstring& text) {
  constexpr size_t kShown = 600;
  return toUtf8(text.size() > kShown ? L"..." + text.substr(text.size() - kShown) : text);
}

}  // namespace

// The query names the child's process id, since WindowQuery otherwise looks only at this process.
// The window is brought to the foreground last because typeLine sends its keys to whatever window
// is there.
AppSession::AppSession(const std::wstring& application, const std::wstring& arguments,
                       Timeout timeout)
    : process_(application, arguments, folderOf(application)) {
  ZVTEST_CHECK(process_.started());
  main_ = waitForWindow(WindowQuery().process(processId()).className(L"ZvCadMainWindow"), timeout);
  bringToForeground(main_);
}

HWND AppSession::view() const { return GetDlgItem(main_, kViewId); }

std::wstring AppSession::history() const { return windowText(GetDlgItem(main_, kHistoryId)); }

void AppSession::typeLine(const std::wstring& text) const {
  typeText(text);
  pressKey(VK_RETURN);
}

void AppSession::answer(const std::wstring& line, const std::wstring& nextPrompt,
                        Timeout timeout) const {
  // Taken before typing. Taken afterwards, it could already include the reply, and the wait would
  // then demand growth that never comes.
  const size_t mark = historyLength();
  typeLine(line);
  waitForPrompt(nextPrompt, mark, timeout);
}

// The prompt counts only once the history has grown past since, because the same prompt usually
// stands there from the command before. With since at 120, a history still 120 long that ends in
// "Command:" keeps waiting. Blanks are trimmed from both sides for the comparison, while the
// growth test uses the full length.
void AppSession::waitForPrompt(const std::wstring& text, size_t since, Timeout timeout) const {
  const std::wstring expected = withoutTrailingBlanks(text);
  std::wstring shown;
  waitUntil(
      [&] {
        const std::wstring all = history();
        shown = withoutTrailingBlanks(all);
        return all.size() > since && endsWith(shown, expected);
      },
      "the command line to show \"" + toUtf8(expected) + "\"",
      [&] { return "it shows:\n" + tailOf(shown); }, timeout);
}

HWND AppSession::waitForDialog(const std::wstring& caption, Timeout timeout) const {
  return waitForWindow(WindowQuery().process(processId()).className(L"#32770").caption(caption),
                       timeout);
}

// exitCode holds a result only when this returns true.
bool AppSession::waitForExit(Timeout timeout, DWORD& exitCode) const {
  return process_.waitForExit(static_cast<DWORD>(timeout.count()), exitCode);
}

std::wstring besideThisExecutable(const std::wstring& file) {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  return folderOf(std::wstring(path, length)) + L"\\" + file;
}

// A path from the root gets Wine's drive for the Unix root: "/tmp/a.dwg" becomes "Z:\tmp\a.dwg".
// Other paths only have their slashes turned.
std::wstring windowsPath(const std::wstring& path) {
  std::wstring result = path.size() > 0 && path[0] == L'/' ? L"Z:" + path : path;
  for (wchar_t& c : result) {
    if (c == L'/') c = L'\\';
  }
  return result;
}

}  // namespace zvtest
