// The document manager: one current document over the working drawing, and the
// bracketing pair that keeps the current document in place while work is under way.
#include <string>
#include "command_line.h"
#include "transactions.h"
#include "undo_history.h"
#include "zvcore_host.h"
#include "zvdb_services.h"

// Provides the single document manager and passes the undo calls on to UndoHistory. The current
// document stores no drawing of its own but asks the host services each time, so it follows a
// replaced working database. Undo and redo first check TransactionStack and are refused while a
// transaction is open. beginDocumentWork and endDocumentWork must be paired, since OPEN reads
// their depth to tell whether the drawing is in use.
ZvApDocument::~ZvApDocument() = default;
ZvApDocManager::~ZvApDocManager() = default;

namespace {

class WorkingDocument : public ZvApDocument {
 public:
  ZvDbDatabase* database() const override {
    return zvdbHostApplicationServices()->workingDatabase();
  }
  ZvTransactionManager* transactionManager() override {
    return &zvcore::TransactionStack::instance();
  }
};

class DocumentManager : public ZvApDocManager {
 public:
  // Null when there is no working drawing, so callers must check; otherwise the same static
  // object.
  ZvApDocument* curDocument() const override {
    static WorkingDocument document;
    return document.database() ? &document : nullptr;
  }
  int beginDocumentWork() override {
    ++depth_;
    return ZV_NORMAL;
  }
  int endDocumentWork() override {
    // Keeps the depth from going below 0. After two begins and one end it is 1, and the work still
    // counts as under way.
    if (depth_ == 0) {
      zvcoreReportProblem(L"The document work bracket was closed more often than it was opened.");
      return ZV_ERROR;
    }
    --depth_;
    return ZV_NORMAL;
  }
  int documentWorkDepth() const override { return depth_; }
  void reset() { depth_ = 0; }

 private:
  int depth_ = 0;
};

DocumentManager manager;

}  // namespace

ZvApDocManager* zvDocManagerPtr() { return &manager; }

void zvcoreBeginUndoGroup(const wchar_t* name) {
  // A std::wstring cannot be built from a null pointer, so a null name becomes an empty one.
  zvcore::UndoHistory::instance().begin(name ? name : L"");
}
void zvcoreEndUndoGroup() { zvcore::UndoHistory::instance().end(); }

namespace {

// Undo and redo would reach behind the mark of an open transaction.
bool refusedInTransaction(const wchar_t* command) {
  if (zvcore::TransactionStack::instance().numActiveTransactions() == 0) return false;
  zvcore::CommandLine::instance().message(std::wstring(command) +
                                          L" is not available while a transaction is open.");
  return true;
}

}  // namespace

int zvcoreUndo() {
  return refusedInTransaction(L"UNDO") ? ZV_ERROR : zvcore::UndoHistory::instance().undoLast();
}
int zvcoreRedo() {
  return refusedInTransaction(L"REDO") ? ZV_ERROR : zvcore::UndoHistory::instance().redoLast();
}

int zvcoreUndoGroupCount() { return zvcore::UndoHistory::instance().groupCount(); }

// Brackets still open are forgotten: an endDocumentWork arriving later for one of them is reported
// as one too many.
void zvcoreResetDocuments() {
  zvcore::TransactionStack::instance().clear();
  zvcore::UndoHistory::instance().clear();
  manager.reset();
}
