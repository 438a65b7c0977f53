// Starts zvcad.exe in a folder of its own and reads what it leaves behind.
#include "app_process.h"
#include <gtest/gtest.h>
#include <fstream>
#include <sstream>
#include "zvtest/test_folder.h"
#include "zvtest/wait.h"
#include "zvtest/window_query.h"

namespace {

// Each char becomes one wchar_t with no decoding, so this suits ASCII text only.
std::wstring widen(const std::string& text) { return std::wstring(text.begin(), text.end()); }

// A copy, never a link: Wine refuses to delete a link to a library that the test process
// itself has mapped (the C++ runtime), so the folder could not be removed.
bool copyInto(const std::wstring& folder, const std::wstring& file) {
  const std::wstring from = binFolder() + L"\\" + file, to = folder + L"\\" + file;
  // FALSE lets the copy replace a file of the same name.
  return CopyFileW(from.c_str(), to.c_str(), FALSE);
}

}  // namespace

std::wstring binFolder() {
  const std::wstring folder = zvtest::applicationFolder();
  // Cuts one character without looking at it, so it relies on the folder coming with a final
  // backslash.
  return folder.substr(0, folder.size() - 1);
}

TempFolder makeAppFolder(const std::wstring& name, const std::vector<std::wstring>& extraFiles,
                         const std::vector<std::string>& startupLines) {
  TempFolder folder(name);
  for (const wchar_t* file : {L"zvcad.exe", L"zvcore.dll", L"zvdb21.dll", L"libstdc++-6.dll",
                              L"libgcc_s_seh-1.dll", L"libwinpthread-1.dll"}) {
    copyInto(folder.path(), file);
  }
  for (const std::wstring& file : extraFiles) copyInto(folder.path(), file);
  std::string startup;
  // Every line gets its own CR LF, the last one too; with no lines the startup file is still
  // written, but empty.
  for (const std::string& line : startupLines) startup += line + "\r\n";
  writeFile(folder.file(L"zvcad.startup"), startup);
  return folder;
}

std::wstring windowsPath(const std::string& unixPath) {
  // The path must be absolute: "/tmp/a.dxf" becomes "Z:\tmp\a.dxf".
  std::wstring path = L"Z:" + widen(unixPath);
  for (wchar_t& c : path) {
    if (c == L'/') c = L'\\';
  }
  return path;
}

std::wstring sourceFile(const std::wstring& relative) {
  return windowsPath(ZV_SOURCE_DIR + std::string("/") + narrow(relative));
}

std::string readFile(const std::wstring& path) {
  // Binary mode keeps each CR LF as it is, so two files can be compared byte for byte. A file that
  // cannot be opened reads as an empty string.
  std::ifstream file(path.c_str(), std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

void writeFile(const std::wstring& path, const std::string& text) {
  std::ofstream file(path.c_str(), std::ios::binary | std::ios::trunc);
  file << text;
}

AppProcess::AppProcess(const std::wstring& folder, const std::wstring& arguments)
    : process_(folder + L"\\zvcad.exe", arguments, folder) {}

HWND AppProcess::waitForMainWindow(DWORD milliseconds) {
  return waitForWindow(L"ZvCadMainWindow", nullptr, milliseconds);
}

HWND AppProcess::waitForWindow(const wchar_t* className, const wchar_t* caption,
                               DWORD milliseconds) {
  zvtest::WindowQuery query;
  query.process(process_.processId()).className(className);
  // With a null caption the class and process alone decide, as for the main window.
  if (caption) query.caption(caption);
  const ULONGLONG end = GetTickCount64() + milliseconds;
  // The windows are listed afresh each round, and at least once even when the time is 0.
  do {
    for (HWND window : zvtest::topLevelWindows(process_.processId())) {
      if (query.matches(window)) return window;
    }
    Sleep(20);
  } while (GetTickCount64() < end);
  return nullptr;
}

std::string runToEnd(const std::wstring& folder, const std::wstring& arguments,
                     DWORD milliseconds) {
  // Declared before the process, so destroyed after it: zvcad.exe has ended by the time the log's
  // folder is removed.
  const TempFolder logs(L"zvcad_logs");
  const std::wstring log = logs.file(L"session.log");
  // The log first, so that the arguments may end with an option that lacks its file.
  AppProcess app(folder, L"--log \"" + log + L"\" " + arguments);
  EXPECT_TRUE(app.started());
  // Starts as nonzero, so an exit code that was never filled in cannot pass for success.
  DWORD exitCode = 99;
  EXPECT_TRUE(app.waitForExit(milliseconds, exitCode)) << "zvcad.exe did not end by itself";
  EXPECT_EQ(exitCode, 0u);
  return readFile(log);
}

std::wstring controlText(HWND window, int id) {
  HWND control = GetDlgItem(window, id);
  if (!control) return L"";
  const LRESULT length = SendMessageW(control, WM_GETTEXTLENGTH, 0, 0);
  // WM_GETTEXT counts the closing null in the size it is given: "Command: " has 9 characters and
  // needs 10. The resize below drops the null again.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  SendMessageW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(length));
  return text;
}

std::string narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

bool endsWith(const std::wstring& text, const std::wstring& end) {
  // The size check comes first because the unsigned subtraction would wrap for a text shorter than
  // the end, and compare would throw.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::wstring waitForHistoryEnd(HWND main, const std::wstring& end, const std::string& what) {
  constexpr int kHistoryId = 101;  // zvcad.exe's command-line history
  // Kept outside the condition so that the failure message and the caller get the text last read.
  std::wstring history;
  zvtest::waitUntil(
      [&] {
        history = controlText(main, kHistoryId);
        // A history that already ends this way passes at once, so a prompt left from before a
        // command does not show that the command is done.
        return endsWith(history, end);
      },
      what.empty() ? narrow(end) : what, [&] { return narrow(history); });
  return history;
}
