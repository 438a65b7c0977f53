// ARRAYEDIT enters the array-edit state; ARRAYCLOSE leaves it after asking whether to keep
// the changes, through the task-dialog host when one is set, else on the command line.
#include "array_edit_commands.h"

#include <windows.h>

#include "zvarray_engine_host.h"
#include "zvcore_input.h"
#include "zvcore_variables.h"

namespace zvengine {

namespace {

constexpr const wchar_t* kSaveChangesDialog = L"ArrayEditSaveChanges";

// A dialog that fails, or closes without a return code, counts as Save and says so, so a display
// failure does not end in Discard.
SaveAnswer answerFromTaskDialog(IZvApHostDialog& host) {
  ZvApHostZvArrayDialogParams request(kSaveChangesDialog, L"", L"");
  if (host.showHostDialog(&request) != 0 || !request.hasReturnCode()) {
    zvedPrompt(L"The array-edit dialog could not be shown; the changes are kept.\n");
    return SaveAnswer::Save;
  }
  switch (request.returnCode()) {
    case IDNO:
      return SaveAnswer::Discard;
    case IDCANCEL:
      return SaveAnswer::KeepEditing;
    // Buttons other than No and Cancel mean Save, matching the default of the command-line
    // question.
    default:
      return SaveAnswer::Save;
  }
}

SaveAnswer answerFromCommandLine() {
  zvedInitGet(0, L"Yes No");
  wchar_t keyword[133] = L"";
  const int result = zvedGetKword(L"Save changes to the array? [Yes/No] <Yes>: ", keyword);
  // Only a cancel keeps the edit state. Enter leaves the keyword empty and falls through to Save,
  // as the <Yes> default promises. The first letter is enough to tell the two keywords apart.
  if (result == ZV_CANCEL) return SaveAnswer::KeepEditing;
  if (result == ZV_NORMAL && keyword[0] == L'N') return SaveAnswer::Discard;
  return SaveAnswer::Save;
}

SaveAnswer askSaveChanges() {
  // The host is looked up at each question, so one set or removed between two closings is taken
  // into account.
  IZvApHostDialog* host = ZvApHostDialogZvArray::instance()->host();
  return host ? answerFromTaskDialog(*host) : answerFromCommandLine();
}

}  // namespace

// ARRAYEDITSTATE is the only state the two commands share: 1 while an array is being edited, 0
// after closing. Each command tests it first, so a repeated ARRAYEDIT or a stray ARRAYCLOSE
// changes nothing.
void arrayEditCommand() {
  if (ShareZVSysVar::getARRAYEDITSTATE() == 1) {
    zvedPrompt(L"An array is already being edited.\n");
    return;
  }
  ShareZVSysVar::setARRAYEDITSTATE(1);
}

void arrayCloseCommand() {
  if (ShareZVSysVar::getARRAYEDITSTATE() != 1) {
    zvedPrompt(L"No array is being edited.\n");
    return;
  }
  switch (askSaveChanges()) {
    // Returns before the reset below, so the state stays 1 and ARRAYCLOSE can be given again; the
    // other two answers break out to the reset.
    case SaveAnswer::KeepEditing:
      zvedPrompt(L"Array editing goes on.\n");
      return;
    case SaveAnswer::Discard:
      zvedPrompt(L"Array changes discarded.\n");
      break;
    case SaveAnswer::Save:
      zvedPrompt(L"Array changes saved.\n");
      break;
  }
  ShareZVSysVar::setARRAYEDITSTATE(0);
}

}  // namespace zvengine
