// The main window: the drawing view, the command line and the status bar.
#pragma once
#include <windows.h>
#include "command_line_window.h"
#include "drawing_view.h"

class MainWindow {
 public:
  static constexpr int kStatusId = 104;
  static constexpr const wchar_t* kClassName = L"ZvCadMainWindow";
  // Posted to run the script's next line from the application's own message loop.
  static constexpr UINT kScriptStep = WM_APP + 1;

  MainWindow(InteractiveInput& input, void (*runTypedLine)(const std::wstring& line),
             void (*onClose)(), void (*onScriptStep)());
  bool create();
  HWND window() const { return window_; }
  DrawingView& drawingView() { return view_; }
  CommandLineWindow& commandLine() { return commandLine_; }
  void showToolbarState(int state);

 private:
  static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
  void layout();

  DrawingView view_;
  CommandLineWindow commandLine_;
  void (*onClose_)();
  void (*onScriptStep_)();
  HWND window_ = nullptr;
  HWND status_ = nullptr;
};
