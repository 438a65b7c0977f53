// Until a drawing database is open the host works on one default header.
#include "working_header.h"

zvdb::DrawingHeader& zvdbWorkingHeader() {
  static zvdb::DrawingHeader header;
  return header;
}
