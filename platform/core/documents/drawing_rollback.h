// Rolling the working drawing back to an undo mark or redoing the last rollback, with
// one repaint of the drawing view, and telling what depends on the undo log (undo
// groups, the pickfirst set) that the log went back.
#pragma once
#include "zvdb_database.h"

namespace zvcore {

// kOk, or the database's refusal, reported on the command line with what was being
// done (objects still open, a mark that the log has left behind).
ZvDb::Status rollBackDrawing(ZvDbDatabase& database, const ZvDbUndoMark& mark, const wchar_t* what);
// The same for changes given up (an aborted transaction): the log also forgets the mark,
// so that nothing of them is kept to undo or redo.
ZvDb::Status abandonDrawingChanges(ZvDbDatabase& database, const ZvDbUndoMark& mark,
                                   const wchar_t* what);
ZvDb::Status redoDrawingRollback(ZvDbDatabase& database, const wchar_t* what);

}  // namespace zvcore
