// Runs commands by name: the command stack first, then a variable's name; keeps the
// running commands and writes each run into the journal.
#include <cwctype>
#include <vector>
#include "command_line.h"
#include "command_run.h"
#include "core_services.h"
#include "names.h"
#include "variable_editor.h"
#include "zvcore_commands.h"
#include "zvcore_host.h"
#include "zvcore_journal.h"
#include "zvcore_documents.h"
#include "zvcore_selection.h"

namespace {

std::vector<zvcore::CommandRun*> running;
std::vector<ZvCommandRun> journal;
// The journal keeps the most recent runs of a long session.
constexpr size_t kJournalKept = 10000;

void addToJournal(ZvCommandRun entry) {
  if (journal.size() >= kJournalKept)
    journal.erase(journal.begin(), journal.begin() + kJournalKept / 2);
  journal.push_back(std::move(entry));
}

int resultOf(const zvcore::CommandRun& run) {
  if (run.refused) return ZV_ERROR;
  return run.endedOnCancel ? ZV_CANCEL : ZV_NORMAL;
}

// Runs one command or variable edit inside its own run record.
template <typename Body>
int runInRecord(const std::wstring& name, int flags, ZvInputSource* arguments, Body body) {
  zvcore::CommandRun run;
  run.name = name;
  run.flags = flags;
  run.arguments = arguments;
  // A command started from inside another one took over; the outer one did not end on
  // the input before it.
  if (!running.empty()) running.back()->endedOnCancel = false;
  running.push_back(&run);
  // The objects selected before such a command are its selection.
  const bool keepsPickfirst = (flags & ZV_CMD_USEPICKSET) != 0;
  if (keepsPickfirst) zvcoreHoldPickfirstForCommand();
  // Every command is one step for UNDO, commands it runs included; UNDO and REDO walk
  // those steps and make none.
  const bool undoable = !zvcore::sameName(name, L"UNDO") && !zvcore::sameName(name, L"REDO");
  if (undoable) zvcoreBeginUndoGroup(name.c_str());
  body();
  if (undoable) zvcoreEndUndoGroup();
  if (keepsPickfirst) zvcoreReleasePickfirstHold();
  running.pop_back();
  const int result = resultOf(run);
  addToJournal(ZvCommandRun{run.name, run.responses, result});
  return result;
}

}  // namespace

namespace zvcore {

CommandRun* currentRun() { return running.empty() ? nullptr : running.back(); }

int runNamed(const std::wstring& typedName, ZvInputSource* arguments, bool echoName) {
  if (echoName) CommandLine::instance().message(L"Command: " + typedName);
  if (const ZvEdCommand* command = commandStack().lookupCmd(typedName.c_str())) {
    // The command may remove itself while it runs; keep what is needed.
    const ZvRxFunctionPtr function = command->functionAddr();
    return runInRecord(typedName, command->commandFlags(), arguments, function);
  }
  if (HostVariable* variable = findVariable(typedName)) {
    return runInRecord(typedName, 0, arguments, [variable] { editVariable(*variable); });
  }
  CommandLine::instance().message(L"Unknown command \"" + upperName(typedName) + L"\".");
  addToJournal(ZvCommandRun{typedName, {}, ZV_ERROR});
  return ZV_ERROR;
}

}  // namespace zvcore

std::vector<ZvCommandRun> zvcoreCommandJournal() { return journal; }
void zvcoreClearCommandJournal() { journal.clear(); }
bool zvcoreCommandActive() { return !running.empty(); }

int zvcoreRunTypedLine(const wchar_t* line) {
  zvcore::CommandLine& commandLine = zvcore::CommandLine::instance();
  commandLine.showCommandPrompt();
  std::wstring name = line ? line : L"";
  while (!name.empty() && iswspace(name.back())) name.pop_back();
  while (!name.empty() && iswspace(name.front())) name.erase(0, 1);
  commandLine.write(name + L"\n");
  const int result = name.empty() ? ZV_NORMAL : zvcore::runNamed(name, nullptr, false);
  commandLine.showCommandPrompt();
  return result;
}
