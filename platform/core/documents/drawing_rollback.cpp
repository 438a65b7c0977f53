// The rollback shared by aborted transactions and UNDO, and its redo for REDO.
#include "drawing_rollback.h"
#include <string>
#include "undo_history.h"
#include "pickfirst.h"
#include "zvcore_host.h"
#include "zvdb_services.h"

namespace zvcore {

namespace {

std::wstring reasonOf(ZvDb::Status status) {
  switch (status) {
    case ZvDb::kObjectsOpen:
      return L"objects of the drawing are still open";
    case ZvDb::kInvalidMark:
      return L"the drawing no longer has that state to go back to";
    default:
      return L"the drawing refused (status " + std::to_wstring(status) + L")";
  }
}

// Runs a change of many objects with the view's repaint per change off, then repaints
// the view once.
template <class Change>
ZvDb::Status changeAllAtOnce(Change change, const wchar_t* what) {
  ZvDbHostApplicationServices& services = *zvdbHostApplicationServices();
  const bool redraw = services.redrawOnChange();
  services.setRedrawOnChange(false);
  const ZvDb::Status status = change();
  services.setRedrawOnChange(redraw);
  if (status != ZvDb::kOk) {
    zvcoreReportProblem((std::wstring(what) + L" failed: " + reasonOf(status) + L".").c_str());
    return status;
  }
  if (HWND view = zvedGetMorvDwgView()) ZV_CHECK_WIN32(InvalidateRect(view, nullptr, FALSE));
  return ZvDb::kOk;
}

// Goes back to mark by rollBack, then drops what depended on the changes undone.
template <class RollBack>
ZvDb::Status goBackTo(const ZvDbUndoMark& mark, RollBack rollBack, const wchar_t* what) {
  const ZvDb::Status status = changeAllAtOnce(rollBack, what);
  if (status != ZvDb::kOk) return status;
  UndoHistory::instance().forgetFrom(mark);
  prunePickfirst();
  return ZvDb::kOk;
}

}  // namespace

ZvDb::Status rollBackDrawing(ZvDbDatabase& database, const ZvDbUndoMark& mark,
                             const wchar_t* what) {
  return goBackTo(
      mark, [&] { return database.rollbackTo(mark); }, what);
}

ZvDb::Status abandonDrawingChanges(ZvDbDatabase& database, const ZvDbUndoMark& mark,
                                   const wchar_t* what) {
  return goBackTo(
      mark, [&] { return database.abandonTo(mark); }, what);
}

ZvDb::Status redoDrawingRollback(ZvDbDatabase& database, const wchar_t* what) {
  return changeAllAtOnce([&] { return database.redoRollback(); }, what);
}

}  // namespace zvcore
