// Undo groups over the working drawing's undo log. A group is the mark taken when its
// command started; undoing it rolls the drawing back to that mark.
#include "undo_history.h"
#include "command_line.h"
#include "drawing_rollback.h"
#include "zvcore_host.h"
#include "zvdb_services.h"

namespace zvcore {

UndoHistory& UndoHistory::instance() {
  static UndoHistory history;
  return history;
}

// The serial tells drawings apart, with 0 for no drawing. When it changes, both lists go, since
// their marks belong to another drawing's log, and a group still open is flagged as dropped.
// depth_ stays, so that the end() calls still to come match their begin().
ZvDbDatabase* UndoHistory::followWorkingDatabase() {
  ZvDbDatabase* database = zvdbHostApplicationServices()->workingDatabase();
  const unsigned long long serial = database ? database->serial() : 0;
  if (serial != serial_) {
    closed_.clear();
    undone_.clear();
    openDropped_ = true;
    serial_ = serial;
  }
  return database;
}

void UndoHistory::begin(const std::wstring& name) {
  ZvDbDatabase* database = followWorkingDatabase();
  // Only the outermost begin() takes a mark: A, then B nested in it, then two end() calls give one
  // group, A.
  if (depth_++ > 0) return;
  openDropped_ = !database;
  if (database) open_ = Group{name, database->beginUndoMark()};
}

void UndoHistory::end() {
  if (depth_ == 0) {
    zvcoreReportProblem(L"An undo group was closed that was not open.");
    return;
  }
  followWorkingDatabase();
  if (--depth_ == 0 && !openDropped_) closed_.push_back(open_);
}

int UndoHistory::undoLast() {
  ZvDbDatabase* database = followWorkingDatabase();
  if (!database || closed_.empty()) {
    CommandLine::instance().message(L"Nothing to undo.");
    return ZV_ERROR;
  }
  // Once the drawing was touched after the last undo, the groups undone earlier cannot be redone,
  // so they go before this one joins the list.
  if (database->undoRecordCount() != untouchedLength_) undone_.clear();
  // A copy, because a successful rollback calls forgetFrom() with this mark, which erases the
  // group from closed_.
  const Group last = closed_.back();
  const ZvDb::Status status = rollBackDrawing(*database, last.mark, L"UNDO");
  // A log that no longer holds this mark holds none of the older ones either.
  if (status == ZvDb::kInvalidMark) closed_.clear();
  if (status != ZvDb::kOk) return ZV_ERROR;
  undone_.push_back(last);
  untouchedLength_ = database->undoRecordCount();
  CommandLine::instance().message(L"Undone: " + last.name);
  return ZV_NORMAL;
}

int UndoHistory::redoLast() {
  ZvDbDatabase* database = followWorkingDatabase();
  const bool untouched =
      database && database->canRedoRollback() && database->undoRecordCount() == untouchedLength_;
  if (!untouched) undone_.clear();
  if (undone_.empty()) {
    CommandLine::instance().message(L"Nothing to redo.");
    return ZV_ERROR;
  }
  // A refused redo leaves both lists as they are, so it can be tried again.
  if (redoDrawingRollback(*database, L"REDO") != ZvDb::kOk) return ZV_ERROR;
  closed_.push_back(undone_.back());
  undone_.pop_back();
  untouchedLength_ = database->undoRecordCount();
  CommandLine::instance().message(L"Redone: " + closed_.back().name);
  return ZV_NORMAL;
}

int UndoHistory::groupCount() {
  followWorkingDatabase();
  return static_cast<int>(closed_.size());
}

void UndoHistory::forgetFrom(const ZvDbUndoMark& mark) {
  // The mark's own group goes too: with groups at 0, 10 and 20, going back to 10 keeps only the
  // one at 0.
  std::erase_if(closed_,
                [&mark](const Group& group) { return group.mark.position >= mark.position; });
  // An open group is only flagged here; its end() still counts depth_ down but records nothing.
  if (depth_ > 0 && open_.mark.position >= mark.position) openDropped_ = true;
}

void UndoHistory::clear() {
  closed_.clear();
  undone_.clear();
  untouchedLength_ = 0;
  depth_ = 0;
  openDropped_ = false;
  serial_ = 0;
}

}  // namespace zvcore
