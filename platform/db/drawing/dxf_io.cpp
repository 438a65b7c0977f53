// The database's DXF calls on files: reading one whole, saving one in place.
#include <cstring>
#include "database_header.h"
#include "dxf_file.h"
#include "dxf_header_variables.h"
#include "dxf_writer.h"
#include "zvdb_dxf.h"

ZvDb::Status zvdbReadDxf(const wchar_t* path, std::unique_ptr<ZvDbDatabase>& database,
                         ZvDbDxfReport& report) {
  database.reset();
  report = {};
  std::string text;
  if (!zvdb::dxf::readWholeFile(path, text, report.error)) return ZvDb::kFileError;
  return zvdbReadDxfText(text, database, report);
}

ZvDb::Status zvdbWriteDxf(const ZvDbDatabase& database, const wchar_t* path, std::wstring& error) {
  error.clear();
  if (const char* name = zvdb::dxf::unsavableVariable(zvdbDatabaseHeader(database))) {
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
