// The host's own commands: one table of names, flags and functions, registered into the
// command stack that the command line reads.
#include <windows.h>
#include "command_line.h"
#include "core_services.h"
#include "drawing_commands.h"
#include "host_variable.h"
#include "names.h"
#include "prompt_loop.h"
#include "variable_editor.h"
#include "zvcore_commands.h"
#include "zvcore_host.h"
#include "zvcore_input.h"

namespace zvcore {

// Fills the command stack from one static table, so that a name typed at the command line leads to
// a plain function. SETVAR, APPLOAD and QUIT have their functions beside the table; the other rows
// point to functions declared in drawing_commands.h. registerHostCommands walks the table and adds
// the rows whose names the stack does not know yet.
const wchar_t kHostCommandGroup[] = L"ZVCORE";

namespace {

void listVariables() {
  for (HostVariable* variable : allVariables()) {
    CommandLine::instance().message(upperName(variable->name()) + L" = " + valueText(*variable) +
                                    (variable->isReadOnly() ? L" (read only)" : L""));
  }
}

// SETVAR: a variable's name (or ? for all of them), then its new value.
void setvarCommand() {
  PromptReader reader(L"Enter variable name or [?]: ");
  HostVariable* chosen = nullptr;
  // Each response is judged here. chosen is non-null whenever the default Outcome is returned,
  // which is what lets the ZV_NORMAL branch below dereference it.
  const int code = askUntilAnswered(reader, true, [&chosen](const ZvInputEvent& event) {
    if (event.kind != ZvInputEvent::Line && event.kind != ZvInputEvent::Key) {
      return Outcome::refused(L"Requires a variable name.");
    }
    // Tested before the lookup, so that "?" is never taken for an unknown variable; ZV_KEYWORD
    // then selects the listing.
    if (event.text == L"?") return Outcome{ZV_KEYWORD, L""};
    chosen = findVariable(event.text);
    return chosen ? Outcome{}
                  : Outcome::refused(L"Unknown variable name \"" + upperName(event.text) + L"\".");
  });
  if (code == ZV_KEYWORD) listVariables();
  if (code == ZV_NORMAL) editVariable(*chosen);
}

// APPLOAD: loads a module by its file name.
void apploadCommand() {
  wchar_t name[MAX_PATH];
  // The buffer is uninitialised, so it is read only after ZV_NORMAL. An empty name ends the
  // command quietly.
  if (zvedGetString(L"Enter module file name: ", name, MAX_PATH) != ZV_NORMAL || !*name) return;
  zvrxLoadModule(name, true, true);
}

// QUIT: closes the application's main window, which ends the session.
void quitCommand() {
  HWND mainWindow = kytw_morvMainWnd();
  if (!mainWindow) {
    zvcoreReportProblem(L"QUIT: there is no application window to close.");
    return;
  }
  // Posted rather than sent: the call returns at once, without waiting for the window to handle
  // the close.
  ZV_CHECK_WIN32(PostMessageW(mainWindow, WM_CLOSE, 0, 0));
}

struct HostCommand {
  const wchar_t* name;
  int flags;
  ZvRxFunctionPtr function;
};

// ERASE is the one row with ZV_CMD_USEPICKSET, as it can work on objects selected beforehand.
const HostCommand kHostCommands[] = {
    {L"SETVAR", ZV_CMD_MODAL, setvarCommand}, {L"APPLOAD", ZV_CMD_MODAL, apploadCommand},
    {L"QUIT", ZV_CMD_MODAL, quitCommand},     {L"OPEN", ZV_CMD_MODAL, openCommand},
    {L"SAVE", ZV_CMD_MODAL, saveCommand},     {L"LINE", ZV_CMD_MODAL, lineCommand},
    {L"PLINE", ZV_CMD_MODAL, plineCommand},   {L"CIRCLE", ZV_CMD_MODAL, circleCommand},
    {L"ARC", ZV_CMD_MODAL, arcCommand},       {L"TEXT", ZV_CMD_MODAL, textCommand},
    {L"POINT", ZV_CMD_MODAL, pointCommand},   {L"ERASE", ZV_CMD_USEPICKSET, eraseCommand},
    {L"SELECT", ZV_CMD_MODAL, selectCommand}, {L"UNDO", ZV_CMD_MODAL, undoCommand},
    {L"REDO", ZV_CMD_MODAL, redoCommand},     {L"LAYER", ZV_CMD_MODAL, layerCommand},
    {L"LIMITS", ZV_CMD_MODAL, limitsCommand}, {L"ZOOM", ZV_CMD_MODAL, zoomCommand},
};

}  // namespace

void registerHostCommands() {
  for (const HostCommand& command : kHostCommands) {
    // The lookup puts an underscore before the name, "_LINE" for LINE, while the row is added
    // under the plain name. A name already found keeps its present command.
    if (!commandStack().lookupCmd((std::wstring(L"_") + command.name).c_str())) {
      commandStack().addCommand(kHostCommandGroup, command.name, command.name, command.flags,
                                command.function);
    }
  }
}

}  // namespace zvcore
