// The application: one session from the options to the end, in the order the options
// ask for: drawing, start-up modules, script, save, picture, exit.
#pragma once
#include <string>
#include "app_options.h"
#include "zvcore_interactive_input.h"
#include "main_window.h"
#include "script_source.h"
#include "session_log.h"

class Application {
 public:
  explicit Application(AppOptions options);
  ~Application();
  int run();

 private:
  // Callbacks of the core and the windows, which take plain functions.
  static void showCommandLineText(const wchar_t* text);
  static void showToolbarState(int state);
  static void showPickfirst();
  static void runTypedLine(const std::wstring& line);
  static void requestClose();
  static void scriptStep();

  bool start();
  void reportOptionProblems();
  void openStartDrawing();
  void runNextScriptLine();
  void postScriptStep();
  void finishSession();
  void closeWhenIdle();

  static Application* current_;
  AppOptions options_;
  InteractiveInput input_;
  ScriptSource script_;
  SessionLog log_;
  MainWindow mainWindow_;
  bool closePending_ = false;
  bool sessionFinished_ = false;
};
