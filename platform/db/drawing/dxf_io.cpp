// The database's DXF calls: text to drawing and back, and files.
#include <cstring>
#include "dxf_file.h"
#include "dxf_header_variables.h"
#include "dxf_reader.h"
#include "dxf_writer.h"

ZvDb::Status zvdbReadDxfText(const std::string& text, std::unique_ptr<ZvDbDatabase>& database,
                             ZvDbDxfReport& report) {
  database.reset();
  report = {};
  std::vector<zvdb::dxf::Group> groups;
  if (!zvdb::dxf::splitGroups(text, groups, report.error)) return ZvDb::kInvalidDxf;
  auto read = std::make_unique<ZvDbDatabase>();
  if (!zvdb::dxf::Reader(groups, *read, report).read()) {
    report.skipped.clear();
    return ZvDb::kInvalidDxf;
  }
  // A drawing just read has nothing to undo.
  read->clearUndoLog();
  database = std::move(read);
  return ZvDb::kOk;
}

ZvDb::Status zvdbReadDxf(const wchar_t* path, std::unique_ptr<ZvDbDatabase>& database,
                         ZvDbDxfReport& report) {
  database.reset();
  report = {};
  std::string text;
  if (!zvdb::dxf::readWholeFile(path, text, report.error)) return ZvDb::kFileError;
  return zvdbReadDxfText(text, database, report);
}

std::string zvdbDxfText(const ZvDbDatabase& database) {
  return zvdb::dxf::Writer(database).text();
}

ZvDb::Status zvdbWriteDxf(const ZvDbDatabase& database, const wchar_t* path, std::wstring& error) {
  error.clear();
  if (const char* name = zvdb::dxf::unsavableVariable(database.header())) {
    error = L"cannot save " + std::wstring(path) + L": the value of " +
            std::wstring(name, name + strlen(name)) + L" cannot be written";
    return ZvDb::kInvalidInput;
  }
  zvdb::dxf::Writer writer(database);
  std::string text = writer.text();
  // A file without the objects that a command is changing would lose them.
  if (writer.leftOut() > 0) {
    error = L"cannot save " + std::wstring(path) + L": " + std::to_wstring(writer.leftOut()) +
            L" objects are open for write";
    return ZvDb::kObjectsOpen;
  }
  return zvdb::dxf::replaceFile(path, text, error) ? ZvDb::kOk : ZvDb::kFileError;
}
