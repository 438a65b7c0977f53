// Preview in the drawing: the array built as OK would build it, inside a transaction of the
// current document while the dialog steps aside, then kept or undone by the user's answer.
#include "array_command_builder.h"
#include "array_frame.h"
#include "document_work.h"
#include "resource_ids.h"
#include "resource_library.h"
#include "too_many_objects_check.h"
#include "zvcore_host.h"
#include "zvcore_input.h"
#include "zvcore_selection.h"
#include "zvcore_variables.h"
#include "zvdb_services.h"

namespace zvarray {

namespace {

constexpr int kPreviewInputDevices = 24;
constexpr short kEnterKey = 13;

// The transactions of the current document; null when there is no drawing or document.
ZvTransactionManager* currentTransactions() {
  if (!zvdbHostApplicationServices()->workingDatabase()) return nullptr;
  ZvApDocManager* manager = zvDocManagerPtr();
  ZvApDocument* document = manager ? manager->curDocument() : nullptr;
  return document ? document->transactionManager() : nullptr;
}

// Only the preview's own transaction is ended or aborted: one that the host or the array
// command opened after it and left open is not the module's to close.
void endIfInnermost(ZvTransactionManager& transactions, ZvTransaction* preview) {
  if (transactions.topTransaction() == preview) transactions.endTransaction();
}

void abortIfInnermost(ZvTransactionManager& transactions, ZvTransaction* preview) {
  if (transactions.topTransaction() == preview) transactions.abortTransaction();
}

// The host's per-change repaint, off for one scope and then as it was.
class RedrawOnChangeOff {
 public:
  RedrawOnChangeOff() : saved_(zvdbHostApplicationServices()->redrawOnChange()) {
    zvdbHostApplicationServices()->setRedrawOnChange(false);
  }
  ~RedrawOnChangeOff() { zvdbHostApplicationServices()->setRedrawOnChange(saved_); }
  RedrawOnChangeOff(const RedrawOnChangeOff&) = delete;
  RedrawOnChangeOff& operator=(const RedrawOnChangeOff&) = delete;

 private:
  bool saved_;
};

// Enter and a right click keep the array; a cancel, any other key and a pick mean the
// user wants to change it.
bool keepsPreview(int readResult, int kind, const resbuf& value) {
  if (readResult == ZV_CANCEL) return false;
  if (kind == ZV_INPUT_RIGHT_CLICK) return true;
  return kind == ZV_INPUT_KEY && value.value.shortValue == kEnterKey;
}

// Asks on the command line whether to keep the array shown in the drawing.
bool askToKeepPreview() {
  zvedPrompt(loadModuleString(IDS_PROMPT_ACCEPT_PREVIEW).c_str());
  int kind = 0;
  resbuf value{};
  const int result = zvediReadInputDevices(kPreviewInputDevices, &kind, &value);
  zvedPrompt(L"\r\n");
  return keepsPreview(result, kind, value);
}

}  // namespace

// The checks come first and, should one fail, leave nothing drawn and the dialog as it
// was; only then does the dialog step aside for the array and the question.
void CArrayFrame::OnPreview() {
  ZvTransactionManager* transactions = currentTransactions();
  if (!transactions) return;
  if (!CommitFocusedEdit(IDC_PREVIEW_BUTTON)) return;
  ZvTransaction* preview = transactions->startTransaction();
  if (!preview) return;
  if (!ValidatePages() || !StepAsideWithinLimit()) {
    abortIfInnermost(*transactions, preview);
    return;
  }
  runArrayCommand(settings);
  bool keep = false;
  {
    ModuleResourceScope resources;
    keep = askToKeepPreview();
    CompleteEditorCommand(TRUE);
  }
  if (keep)
    KeepPreview(*transactions, preview);
  else
    UndoPreview(*transactions, preview);
}

// Within the object limit the dialog steps aside for the array; beyond it the user has
// been warned and the result is FALSE.
BOOL CArrayFrame::StepAsideWithinLimit() {
  ModuleResourceScope resources;
  if (checkTooManyObjects(settings)) return FALSE;
  BeginEditorCommand();
  return TRUE;
}

// The dialog ends as OK ends it, without checking or building again: the array in the
// drawing is the one the user accepted.
void CArrayFrame::KeepPreview(ZvTransactionManager& transactions, ZvTransaction* preview) {
  CZvUiDialog::OnOK();
  endIfInnermost(transactions, preview);
  SaveToRememberedSettings();
}

// The drawing goes back to how it was before the preview, repainted once rather than per
// removed object, and the dialog stays with every value as it was.
void CArrayFrame::UndoPreview(ZvTransactionManager& transactions, ZvTransaction* preview) {
  if (HWND view = zvedGetMorvDwgView()) ::InvalidateRect(view, nullptr, FALSE);
  {
    RedrawOnChangeOff redrawOff;
    DocumentWork documentWork;
    abortIfInnermost(transactions, preview);
  }
  ShareZVSysVar::setSNAPANG(openSnapAngle);
  zvedSSSetFirst(settings.selectionSet, settings.selectionSet);
}

}  // namespace zvarray
