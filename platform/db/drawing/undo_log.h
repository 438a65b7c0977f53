// The undo log of one database: what each object was before each change, marks among
// the records, and the rollbacks that can still be redone.
#pragma once
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>
#include "drawing_header.h"
#include "zvdb_database.h"

namespace zvdb {

class UndoLog {
 public:
  // Puts object (null: nothing) in as the object of the handle and hands back the one
  // that was there, so that every record can be undone and redone by the same swap.
  using Swap = std::function<std::unique_ptr<ZvDbObject>(unsigned long long handle,
                                                         std::unique_ptr<ZvDbObject> object)>;

  ZvDbUndoMark mark(const DrawingHeader& header);
  void recordCreated(unsigned long long handle);
  // An object was opened for write: before is its state until it is closed again.
  void beginWrite(unsigned long long handle, std::unique_ptr<ZvDbObject> before);
  void endWrite(unsigned long long handle);

  bool isUsable(const ZvDbUndoMark& mark) const;
  // Undoes every record after a usable mark and restores the header it kept; the
  // undone records wait to be redone until the next change.
  void rollBack(const ZvDbUndoMark& mark, const Swap& swap, DrawingHeader& header);
  // Rolls back to a usable mark and forgets the mark too: the log is as it was before the
  // mark was taken, with nothing to redo, since an abandoned change never comes back.
  void abandon(const ZvDbUndoMark& mark, const Swap& swap, DrawingHeader& header);
  bool canRedo() const { return !redo_.empty(); }
  // Redoes the last rollback that no change has come after.
  void redo(const Swap& swap, DrawingHeader& header);
  void clear();
  size_t size() const { return records_.size(); }

 private:
  struct Record {
    unsigned long long handle = 0;       // 0 for a mark
    std::unique_ptr<ZvDbObject> object;  // the other state of the object; null: none
    unsigned long long markSerial = 0;
    std::unique_ptr<DrawingHeader> header;
  };
  struct Rollback {
    std::vector<Record> records;  // newest first, as undone
    DrawingHeader header;         // as it was before the rollback
  };
  void push(Record record);

  std::vector<Record> records_;
  std::vector<Rollback> redo_;
  std::unordered_map<unsigned long long, std::unique_ptr<ZvDbObject>> writing_;
  unsigned long long nextMarkSerial_ = 1;
};

}  // namespace zvdb
