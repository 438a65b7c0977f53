// Reading drawings from text DXF of release 12 and later, and writing them as release 12
// (AC1009).
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "zvdb_database.h"

struct ZvDbDxfReport {
  // Why the file could not be used, naming its line; empty on success.
  std::wstring error;
  // What the drawing could not take and lost (entity kinds it does not have, polyline
  // widths, line types ...): one line for each kind of loss, with its count and first line.
  // Saving over the file would lose these.
  std::vector<std::wstring> skipped;
};

// Reads a whole drawing into a new database. On failure database stays null, the
// report says why, and nothing else is touched.
ZV_DB_API ZvDb::Status zvdbReadDxf(const wchar_t* path, std::unique_ptr<ZvDbDatabase>& database,
                                   ZvDbDxfReport& report);
// The same from the text of a file.
ZV_DB_API ZvDb::Status zvdbReadDxfText(const std::string& text,
                                       std::unique_ptr<ZvDbDatabase>& database,
                                       ZvDbDxfReport& report);

// The drawing as DXF text: the header, the layer table, model space without erased
// entities. Numbers are written so that reading them gives the same doubles. Objects
// open for write cannot be read and are left out.
ZV_DB_API std::string zvdbDxfText(const ZvDbDatabase& database);
// Writes the drawing next to path and then puts it in place, so a failed save leaves
// the previous file as it was. error says why on failure: kFileError; kObjectsOpen
// while objects are open for write (the file would lack them); kInvalidInput for a
// header value that no reader could take back (a limit that is not finite, LUNITS 9).
ZV_DB_API ZvDb::Status zvdbWriteDxf(const ZvDbDatabase& database, const wchar_t* path,
                                    std::wstring& error);
