// The database's DXF calls on text: a drawing from the text of a file, and its text.
#include "dxf_reader.h"
#include "dxf_writer.h"
#include "zvdb_dxf.h"

ZvDb::Status zvdbReadDxfText(const std::string& text, std::unique_ptr<ZvDbDatabase>& database,
                             ZvDbDxfReport& report) {
  database.reset();
  report = {};
  std::vector<zvdb::dxf::Group> groups;
  if (!zvdb::dxf::splitGroups(text, groups, report.error)) return ZvDb::kInvalidDxf;
  auto read = std::make_unique<ZvDbDatabase>();
  if (!zvdb::dxf::Reader(groups, *read, report, zvdb::dxf::startsWithUtf8Mark(text)).read()) {
    report.skipped.clear();
    return ZvDb::kInvalidDxf;
  }
  // A drawing just read has nothing to undo.
  read->clearUndoLog();
  database = std::move(read);
  return ZvDb::kOk;
}

std::string zvdbDxfText(const ZvDbDatabase& database) { return zvdb::dxf::Writer(database).text(); }
