// Transactions: a start takes an undo mark, an end keeps the changes made since, and
// an abort rolls the drawing back to the mark and leaves nothing of them in the undo log.
#include "transactions.h"
#include <algorithm>
#include "command_line.h"
#include "drawing_rollback.h"
#include "zvdb_services.h"

ZvTransactionManager::~ZvTransactionManager() = default;

namespace zvcore {

namespace {

ZvDbDatabase* workingDatabase() { return zvdbHostApplicationServices()->workingDatabase(); }

unsigned long long workingSerial() {
  ZvDbDatabase* database = workingDatabase();
  return database ? database->serial() : 0;
}

}  // namespace

TransactionStack& TransactionStack::instance() {
  static TransactionStack stack;
  return stack;
}

void TransactionStack::dropStale() const {
  const unsigned long long serial = workingSerial();
  std::erase_if(open_, [serial](const std::unique_ptr<ZvTransaction>& transaction) {
    return transaction->databaseSerial() != serial;
  });
}

ZvTransaction* TransactionStack::startTransaction() {
  dropStale();
  ZvDbDatabase* database = workingDatabase();
  if (!database) return nullptr;
  open_.push_back(std::make_unique<ZvTransaction>(database->serial(), database->beginUndoMark()));
  return open_.back().get();
}

ZvTransaction* TransactionStack::topTransaction() const {
  dropStale();
  return open_.empty() ? nullptr : open_.back().get();
}

int TransactionStack::endTransaction() {
  dropStale();
  if (open_.empty()) return ZV_ERROR;
  open_.pop_back();
  return ZV_NORMAL;
}

int TransactionStack::abortTransaction() {
  dropStale();
  if (open_.empty()) return ZV_ERROR;
  // Kept open when the drawing refuses, so that the abort can be tried again.
  if (abandonDrawingChanges(*workingDatabase(), open_.back()->mark(),
                            L"Aborting the transaction") != ZvDb::kOk) {
    return ZV_ERROR;
  }
  open_.pop_back();
  return ZV_NORMAL;
}

int TransactionStack::numActiveTransactions() const {
  dropStale();
  return static_cast<int>(open_.size());
}

}  // namespace zvcore
