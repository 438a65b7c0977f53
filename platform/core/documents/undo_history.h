// The undo groups of the working drawing: one undo mark per command, newest last.
#pragma once
#include <string>
#include <vector>
#include "zvdb_database.h"

namespace zvcore {

class UndoHistory {
 public:
  static UndoHistory& instance();

  void begin(const std::wstring& name);
  void end();
  // ZV_NORMAL when the last group was undone.
  int undoLast();
  // ZV_NORMAL when the group undone last was brought back; only while nothing has
  // touched the drawing since the undo (or the previous redo).
  int redoLast();
  int groupCount();
  // The log went back to mark: groups that began there or later no longer exist.
  void forgetFrom(const ZvDbUndoMark& mark);
  void clear();

 private:
  struct Group {
    std::wstring name;
    ZvDbUndoMark mark;
  };
  // Groups of a drawing that is no longer the working one are dropped.
  ZvDbDatabase* followWorkingDatabase();

  std::vector<Group> closed_;
  std::vector<Group> undone_;  // newest last, as the drawing can redo them
  // The undo log's length right after the last undo or redo: any other length means the
  // drawing was touched since, and what was undone can no longer come back.
  size_t untouchedLength_ = 0;
  Group open_;
  int depth_ = 0;
  bool openDropped_ = false;
  unsigned long long serial_ = 0;  // the drawing the groups belong to
};

}  // namespace zvcore
