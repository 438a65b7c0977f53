// The host's documents: the current document, its transactions, and the document
// manager's bracketing pair around work that must not switch the current document.
#pragma once
#include "zvexport.h"

class ZvDbDatabase;

// A transaction's handle; it stays valid until the transaction ends or is aborted.
class ZvTransaction;

// Nested transactions over one drawing: everything changed after a start is kept by an
// end or undone, exactly, by an abort of that transaction.
class ZV_CORE_API ZvTransactionManager {
 public:
  virtual ~ZvTransactionManager();
  // A new innermost transaction; null when none can be started (no drawing).
  virtual ZvTransaction* startTransaction() = 0;
  // The innermost open transaction, or null.
  virtual ZvTransaction* topTransaction() const = 0;
  // Keeps the changes of the innermost transaction. ZV_ERROR when none is open.
  virtual int endTransaction() = 0;
  // Undoes the changes of the innermost transaction. ZV_ERROR when none is open.
  virtual int abortTransaction() = 0;
  virtual int numActiveTransactions() const = 0;
};

class ZV_CORE_API ZvApDocument {
 public:
  virtual ~ZvApDocument();
  virtual ZvDbDatabase* database() const = 0;
  virtual ZvTransactionManager* transactionManager() = 0;
};

class ZV_CORE_API ZvApDocManager {
 public:
  virtual ~ZvApDocManager();
  virtual ZvApDocument* curDocument() const = 0;
  // The bracketing pair: a balanced counter; while it is up the current document
  // cannot be switched. Closing more often than opening is refused with ZV_ERROR.
  virtual int beginDocumentWork() = 0;
  virtual int endDocumentWork() = 0;
  virtual int documentWorkDepth() const = 0;
};

ZV_CORE_API ZvApDocManager* zvDocManagerPtr();

// Undo groups: everything a command changes is undone as one step. The command runner
// opens a group when a command starts and closes it when the command ends, except for
// UNDO and REDO themselves (a group takes an undo mark, and any mark or change ends what
// REDO can bring back); groups opened inside an open group belong to it. A group that
// an undo or an abort reaches into while it is open is dropped.
ZV_CORE_API void zvcoreBeginUndoGroup(const wchar_t* name);
ZV_CORE_API void zvcoreEndUndoGroup();
// Undoes the last closed group (UNDO). ZV_ERROR, with a message on the command line,
// when there is nothing to undo, while a transaction is open, or while objects are open.
ZV_CORE_API int zvcoreUndo();
// Brings back the groups undone last, newest first (REDO), as long as nothing has
// touched the drawing since. ZV_ERROR, with a message, otherwise.
ZV_CORE_API int zvcoreRedo();
// Groups that zvcoreUndo can still undo.
ZV_CORE_API int zvcoreUndoGroupCount();

// Test hosts: no transactions, no undo groups, the bracketing counter at 0.
ZV_CORE_API void zvcoreResetDocuments();
