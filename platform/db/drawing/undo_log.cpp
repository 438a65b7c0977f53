// The undo log: records in order, marks among them, rolling back to a mark and redoing
// the rollbacks that no change has come after.
#include "undo_log.h"

namespace zvdb {

// A change ends every chance to redo: the redone records would no longer fit.
void UndoLog::push(Record record) {
  redo_.clear();
  records_.push_back(std::move(record));
}

ZvDbUndoMark UndoLog::mark(const DrawingHeader& header) {
  Record record;
  record.markSerial = nextMarkSerial_++;
  record.header = std::make_unique<DrawingHeader>(header);
  push(std::move(record));
  return {records_.back().markSerial, records_.size() - 1};
}

void UndoLog::recordCreated(unsigned long long handle) {
  Record record;
  record.handle = handle;
  push(std::move(record));
}

void UndoLog::beginWrite(unsigned long long handle, std::unique_ptr<ZvDbObject> before) {
  writing_[handle] = std::move(before);
}

// The record goes in at close, not at open, so that it lies after any mark taken while
// the object was open and a rollback to that mark still undoes the change.
void UndoLog::endWrite(unsigned long long handle) {
  auto pending = writing_.find(handle);
  if (pending == writing_.end()) return;
  Record record;
  record.handle = handle;
  record.object = std::move(pending->second);
  writing_.erase(pending);
  push(std::move(record));
}

bool UndoLog::isUsable(const ZvDbUndoMark& mark) const {
  return mark.serial != 0 && mark.position < records_.size() &&
         records_[mark.position].markSerial == mark.serial;
}

void UndoLog::rollBack(const ZvDbUndoMark& mark, const Swap& swap, DrawingHeader& header) {
  Rollback undone;
  undone.header = header;
  while (records_.size() > mark.position + 1) {
    Record& record = records_.back();
    if (record.handle != 0) record.object = swap(record.handle, std::move(record.object));
    undone.records.push_back(std::move(record));
    records_.pop_back();
  }
  header = *records_.back().header;
  redo_.push_back(std::move(undone));
}

void UndoLog::abandon(const ZvDbUndoMark& mark, const Swap& swap, DrawingHeader& header) {
  rollBack(mark, swap, header);
  records_.pop_back();
  redo_.clear();
}

void UndoLog::redo(const Swap& swap, DrawingHeader& header) {
  if (redo_.empty()) return;
  Rollback& last = redo_.back();
  for (auto record = last.records.rbegin(); record != last.records.rend(); ++record) {
    if (record->handle != 0) record->object = swap(record->handle, std::move(record->object));
    records_.push_back(std::move(*record));
  }
  header = last.header;
  redo_.pop_back();
}

void UndoLog::clear() {
  records_.clear();
  redo_.clear();
}

}  // namespace zvdb
