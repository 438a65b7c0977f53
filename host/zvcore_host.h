// The host's application-level services: main window, help, problem reports, the
// array-editing toolbar state, the command line's text and the test host's resets.
#pragma once
#include <windows.h>
#include <string>
#include <vector>
#include "zvexport.h"

// The folder of the application's executable (no trailing separator): where modules
// and the application's own files are found.
ZV_CORE_API std::wstring zvcoreApplicationFolder();

// The main window, as the application (or a test host) registered it.
ZV_CORE_API HWND kytw_morvMainWnd();
ZV_CORE_API void zvcoreSetMainWindow(HWND window);

// The drawing view's window, as the application (or a test host) registered it; null
// when there is none. Invalidating it repaints the drawing.
ZV_CORE_API HWND zvedGetMorvDwgView();
ZV_CORE_API void zvcoreSetDrawingView(HWND view);

// Opens a help topic through the viewer the application installed. Every call is
// recorded. ZV_NORMAL when the viewer showed the topic; ZV_ERROR otherwise, reported on
// the command line (by the viewer itself when it has one: a missing file or topic).
ZV_CORE_API int zvedHelp(const wchar_t* helpFile, const wchar_t* topic, int command);
// True when it showed the topic; on false it has reported why.
typedef bool (*ZvHelpViewer)(const wchar_t* helpFile, const wchar_t* topic, int command);
ZV_CORE_API void zvcoreSetHelpViewer(ZvHelpViewer viewer);
struct ZvHelpCall {
  std::wstring helpFile;
  std::wstring topic;
  int command = 0;
  int count = 0;  // calls since the last reset
};
ZV_CORE_API ZvHelpCall zvcoreLastHelpCall();

// Prints a problem of the platform itself on the command line.
ZV_CORE_API void zvcoreReportProblem(const wchar_t* text);
// Reports a failed Win32 call with its place and the system's error text; returns ok.
ZV_CORE_API bool zvcoreCheckWin32(bool ok, const char* call, const char* file, int line);
#define ZV_CHECK_WIN32(call) zvcoreCheckWin32(!!(call), #call, __FILE__, __LINE__)

// The array-editing toolbar state that ToolbarPlgComm(ZV_TOOLBAR_SHOW_OR_HIDE, state, null)
// sets: 3 hidden, 0 shown. The application's exported ToolbarPlgComm forwards here; so may
// a test host's. Returns 1 when the call was understood, 0 otherwise.
enum { ZV_TOOLBAR_SHOW_OR_HIDE = 2 };
enum { ZV_TOOLBAR_SHOWN = 0, ZV_TOOLBAR_HIDDEN = 3 };
ZV_CORE_API int zvcoreRecordToolbarCall(int command, int state, void* data);
ZV_CORE_API int zvcoreToolbarState();
struct ZvToolbarCall {
  int command;
  int state;
  void* data;
};
ZV_CORE_API std::vector<ZvToolbarCall> zvcoreToolbarCalls();
typedef void (*ZvToolbarListener)(int state);
ZV_CORE_API void zvcoreSetToolbarListener(ZvToolbarListener listener);

// Everything the command line showed, "\n" ending each line; the last line may be an
// open prompt.
ZV_CORE_API std::wstring zvcoreCommandLineText();
// Called with each piece of text the command line shows.
typedef void (*ZvCommandLineListener)(const wchar_t* text);
ZV_CORE_API void zvcoreSetCommandLineListener(ZvCommandLineListener listener);
// Runs a line typed at the "Command: " prompt: a command, a variable's name, or
// nothing (Enter). The line is echoed after the prompt.
ZV_CORE_API int zvcoreRunTypedLine(const wchar_t* line);
// Opens the "Command: " prompt unless it is the open line already.
ZV_CORE_API void zvcoreShowCommandPrompt();
// Whether a command is running (for instance one that has a dialog open).
ZV_CORE_API bool zvcoreCommandActive();

// The drawing view moves the view centre that the read-only VIEWCTR shows.
ZV_CORE_API void zvcoreSetViewCenter(double x, double y);

// Test hosts: hides a variable as if the host had none of that name...
ZV_CORE_API void zvcoreRemoveVariable(const wchar_t* name);
// ...and puts the host back as it started: every variable present with its default,
// the modules unloaded (locked or not), only the host's own commands, no input
// sources, no main window, drawing view or help viewer, no selection sets, and empty
// command line, journal, help record and toolbar record. The listeners stay.
ZV_CORE_API void zvcoreResetHost();
