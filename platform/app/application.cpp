// The application's session: windows, log, the drawing, start-up modules, the script run
// as typed lines (waiting while a command such as a dialog is busy), then save, picture,
// exit. Opening and saving run OPEN and SAVE, so they report as those commands do.
#include "application.h"
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>
#include "help_viewer.h"
#include "screenshot.h"
#include "startup_modules.h"
#include "zvcore_commands.h"
#include "zvcore_host.h"
#include "zvcore_selection.h"

Application* Application::current_ = nullptr;

Application::Application(AppOptions options)
    : options_(std::move(options)), mainWindow_(input_, runTypedLine, requestClose, scriptStep) {
  current_ = this;
}

Application::~Application() {
  zvcoreSetCommandLineListener(nullptr);
  zvcoreSetPickfirstListener(nullptr);
  zvcoreSetToolbarListener(nullptr);
  zvcoreSetInteractiveSource(nullptr);
  zvcoreSetScriptSource(nullptr);
  zvcoreSetHelpViewer(nullptr);
  zvcoreSetMainWindow(nullptr);
  zvcoreSetDrawingView(nullptr);
  current_ = nullptr;
}

void Application::showCommandLineText(const wchar_t* text) {
  if (!current_) return;
  current_->log_.append(text);
  current_->mainWindow_.commandLine().show(text);
  // Whatever changes the drawing shows on the command line too: a prompt after a point,
  // the next "Command: " after a command.
  current_->mainWindow_.drawingView().drawingMayHaveChanged();
}

void Application::showPickfirst() {
  if (current_) current_->mainWindow_.drawingView().drawingMayHaveChanged();
}

void Application::showToolbarState(int state) {
  if (current_) current_->mainWindow_.showToolbarState(state);
}

void Application::runTypedLine(const std::wstring& line) {
  zvcoreRunTypedLine(line.c_str());
  current_->closeWhenIdle();
  // A script that waited for this command goes on.
  if (!current_->sessionFinished_) current_->postScriptStep();
}

void Application::scriptStep() { current_->runNextScriptLine(); }

void Application::requestClose() {
  current_->closePending_ = true;
  if (current_->input_.waiting()) {
    ZvInputEvent escape;
    escape.kind = ZvInputEvent::Escape;
    current_->input_.deliver(escape);
  }
  current_->closeWhenIdle();
}

// A running command (perhaps with a dialog open) ends before the window goes.
void Application::closeWhenIdle() {
  if (closePending_ && !zvcoreCommandActive()) DestroyWindow(mainWindow_.window());
}

void Application::reportOptionProblems() {
  for (const std::wstring& problem : options_.problems) zvcoreReportProblem(problem.c_str());
}

// A drawing that cannot be opened is reported, and the empty drawing stays.
void Application::openStartDrawing() {
  if (options_.drawing.empty()) return;
  zvedCommandS(ZV_TYPE_TEXT, L"OPEN", ZV_TYPE_TEXT, options_.drawing.c_str(), ZV_TYPE_END);
}

bool Application::start() {
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  zvcoreSetCommandLineListener(showCommandLineText);
  if (!options_.log.empty()) log_.open(options_.log);
  if (!mainWindow_.create()) return false;
  zvcoreSetMainWindow(mainWindow_.window());
  zvcoreSetDrawingView(mainWindow_.drawingView().window());
  zvcoreSetPickfirstListener(showPickfirst);
  zvcoreSetToolbarListener(showToolbarState);
  zvcoreSetInteractiveSource(&input_);
  installHelpViewer();
  mainWindow_.showToolbarState(zvcoreToolbarState());
  ShowWindow(mainWindow_.window(), SW_SHOW);
  UpdateWindow(mainWindow_.window());
  reportOptionProblems();
  openStartDrawing();
  loadStartupModules();
  if (!options_.script.empty() && script_.load(options_.script)) zvcoreSetScriptSource(&script_);
  zvcoreShowCommandPrompt();
  // A run that is to end by itself must not wait for a person at a prompt.
  if (options_.exit) input_.stopAccepting();
  // The script starts once the message loop runs and the window is shown.
  postScriptStep();
  return true;
}

void Application::postScriptStep() {
  ZV_CHECK_WIN32(PostMessageW(mainWindow_.window(), MainWindow::kScriptStep, 0, 0));
}

// One line per step, so that what a line posted (QUIT's close) is handled before the
// next one runs.
void Application::runNextScriptLine() {
  // While a command runs (a dialog is open, say) the script waits; lines are taken
  // only by that command's prompts. Its end posts the next step.
  if (sessionFinished_ || zvcoreCommandActive()) return;
  if (script_.available() && !closePending_) {
    zvcoreRunTypedLine(script_.takeLine().c_str());
    postScriptStep();
    return;
  }
  sessionFinished_ = true;
  zvcoreSetScriptSource(nullptr);
  finishSession();
}

void Application::finishSession() {
  if (!options_.save.empty())
    zvedCommandS(ZV_TYPE_TEXT, L"SAVE", ZV_TYPE_TEXT, options_.save.c_str(), ZV_TYPE_END);
  if (!options_.screenshot.empty()) writeWindowPng(mainWindow_.window(), options_.screenshot);
  if (options_.exit) closePending_ = true;
  closeWhenIdle();
}

int Application::run() {
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  int exitCode = 1;
  if (start()) {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    exitCode = 0;
  }
  if (SUCCEEDED(com)) CoUninitialize();
  return exitCode;
}
