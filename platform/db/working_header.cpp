// The header of the working drawing, which the host's system variables read and write.
#include "working_header.h"
#include "database_header.h"
#include "zvdb_services.h"

zvdb::DrawingHeader& zvdbWorkingHeader() {
  if (ZvDbDatabase* database = zvdbHostApplicationServices()->workingDatabase()) {
    return zvdbDatabaseHeader(*database);
  }
  // With no drawing open the variables still need somewhere to live; this header is
  // no drawing's and is lost when the next drawing becomes current.
  static zvdb::DrawingHeader detached;
  return detached;
}
