// Running zvcad.exe from a test: an application folder of its own, the process, and the
// files it writes.
#pragma once
#include <windows.h>
#include <string>
#include <vector>
#include "temp_folder.h"
#include "zvtest/child_process.h"

// The folder of the test executable, where zvcad.exe and its libraries are built, without
// a final backslash, as TempFolder gives its folders.
std::wstring binFolder();
// A temporary folder holding a copy of zvcad.exe, its libraries and the given extra files
// from the build folder, with a zvcad.startup of the given lines; removed with the object.
TempFolder makeAppFolder(const std::wstring& name, const std::vector<std::wstring>& extraFiles,
                         const std::vector<std::string>& startupLines);
// The Windows path of a Unix path, through Wine's drive Z:.
std::wstring windowsPath(const std::string& unixPath);
// The Windows path of a file in the source tree.
std::wstring sourceFile(const std::wstring& relative);

std::string readFile(const std::wstring& path);
void writeFile(const std::wstring& path, const std::string& text);

// zvcad.exe of folder, run there; ended (and awaited, so that its folder can be removed) if
// it still runs when the object goes.
class AppProcess {
 public:
  AppProcess(const std::wstring& folder, const std::wstring& arguments);
  bool started() const { return process_.started(); }
  // True when it ended within the time; its exit code is then in exitCode.
  bool waitForExit(DWORD milliseconds, DWORD& exitCode) const {
    return process_.waitForExit(milliseconds, exitCode);
  }
  // Its main window, once it has one (null after the time).
  HWND waitForMainWindow(DWORD milliseconds);
  // Its first visible top-level window of this class (and caption, unless null), once it
  // has one (null after the time).
  HWND waitForWindow(const wchar_t* className, const wchar_t* caption, DWORD milliseconds);

 private:
  zvtest::ChildProcess process_;
};

// Runs zvcad.exe from folder with the arguments and --log, waits for it to end by itself
// (a test failure otherwise, or when it does not end with 0) and returns the log.
std::string runToEnd(const std::wstring& folder, const std::wstring& arguments,
                     DWORD milliseconds = 30000);

// A control's text, read from another process with WM_GETTEXT.
std::wstring controlText(HWND window, int id);

std::string narrow(const std::wstring& text);
bool endsWith(const std::wstring& text, const std::wstring& end);
// Waits until zvcad.exe's command-line history ends with the text (a test failure after the
// time, naming what was awaited: the text itself unless said); the history then.
std::wstring waitForHistoryEnd(HWND main, const std::wstring& end, const std::string& what = "");
