// The current document's transactions: a stack of undo marks of the working drawing.
#pragma once
#include <memory>
#include <vector>
#include "zvcore_documents.h"
#include "zvdb_database.h"

class ZvTransaction {
 public:
  ZvTransaction(unsigned long long serial, const ZvDbUndoMark& mark)
      : serial_(serial), mark_(mark) {}
  unsigned long long databaseSerial() const { return serial_; }
  const ZvDbUndoMark& mark() const { return mark_; }

 private:
  unsigned long long serial_;
  ZvDbUndoMark mark_;
};

namespace zvcore {

class TransactionStack : public ZvTransactionManager {
 public:
  static TransactionStack& instance();

  ZvTransaction* startTransaction() override;
  ZvTransaction* topTransaction() const override;
  int endTransaction() override;
  int abortTransaction() override;
  int numActiveTransactions() const override;

  void clear() { open_.clear(); }

 private:
  // Transactions of a drawing that is no longer the working one cannot be ended or
  // aborted any more; they are dropped.
  void dropStale() const;

  mutable std::vector<std::unique_ptr<ZvTransaction>> open_;
};

}  // namespace zvcore
