// OPEN and SAVE: the working drawing from and to DXF files. A drawing that cannot be read
// leaves the working one as it was; a save that fails leaves the old file as it was; a
// save over the file a drawing came from, when the reader left something of it out, asks
// first.
#include <windows.h>
#include <string>
#include "command_line.h"
#include "transactions.h"
#include "drawing_changes.h"
#include "drawing_commands.h"
#include "zvcore_documents.h"
#include "zvcore_input.h"
#include "zvcore_selection.h"
#include "zvdb_dxf.h"
#include "zvdb_services.h"

namespace zvcore {

namespace {

// The name the drawing was opened or saved under, for the drawing it belongs to.
unsigned long long namedSerial = 0;
std::wstring drawingName;

std::wstring nameOfDrawing(const ZvDbDatabase& database) {
  return namedSerial == database.serial() ? drawingName : L"Drawing1.dxf";
}

void nameDrawing(const ZvDbDatabase& database, const std::wstring& name) {
  namedSerial = database.serial();
  drawingName = name;
}

// The file a drawing was opened from when the reader left something of it out (by full
// path), for the drawing it belongs to; saving over it would lose what was left out.
unsigned long long partlyReadSerial = 0;
std::wstring partlyReadFile;

std::wstring fullPath(const std::wstring& path) {
  wchar_t full[MAX_PATH];
  const DWORD length = GetFullPathNameW(path.c_str(), MAX_PATH, full, nullptr);
  return length == 0 || length >= MAX_PATH ? path : std::wstring(full, length);
}

bool losesWhatWasLeftOut(const ZvDbDatabase& database, const std::wstring& path) {
  return partlyReadSerial == database.serial() &&
         CompareStringOrdinal(fullPath(path).c_str(), -1, partlyReadFile.c_str(), -1, TRUE) ==
             CSTR_EQUAL;
}

// Yes overwrites; No, Enter and a cancelled prompt keep the file.
bool overwriteIsConfirmed(const std::wstring& path) {
  zvedInitGet(0, L"Yes No");
  const std::wstring prompt =
      L"Saving over " + path +
      L" loses what was left out of it on opening. Overwrite it? [Yes/No] <No>: ";
  wchar_t answer[133] = L"";
  return zvedGetKword(prompt.c_str(), answer) == ZV_NORMAL && std::wstring(answer) == L"Yes";
}

// A name given without an extension is a DXF file.
std::wstring withDxfExtension(const std::wstring& name) {
  const size_t folderEnd = name.find_last_of(L"\\/:");
  const size_t dot = name.find_last_of(L'.');
  const bool hasExtension =
      dot != std::wstring::npos && (folderEnd == std::wstring::npos || dot > folderEnd);
  return hasExtension ? name : name + L".dxf";
}

// Why the working drawing cannot be replaced now, or nothing.
std::wstring whyNotReplaceable() {
  if (zvDocManagerPtr()->documentWorkDepth() > 0) {
    return L"OPEN is not available while the drawing is in use by a command.";
  }
  if (TransactionStack::instance().numActiveTransactions() > 0) {
    return L"OPEN is not available while a transaction is open.";
  }
  return L"";
}

// A drawing just opened has no objects selected in it.
void clearPickfirst() {
  const zv_name none = {0, 0};
  zvedSSSetFirst(none, none);
}

void openDrawing(const std::wstring& path) {
  std::unique_ptr<ZvDbDatabase> opened;
  ZvDbDxfReport report;
  if (zvdbReadDxf(path.c_str(), opened, report) != ZvDb::kOk) {
    refuseCommand(L"The drawing " + path + L" cannot be opened: " + report.error);
    return;
  }
  for (const std::wstring& skipped : report.skipped) CommandLine::instance().message(skipped);
  clearPickfirst();
  nameDrawing(*opened, path);
  partlyReadSerial = report.skipped.empty() ? 0 : opened->serial();
  partlyReadFile = fullPath(path);
  const size_t count = opened->entityIds().size();
  zvdbHostApplicationServices()->replaceWorkingDatabase(std::move(opened));
  CommandLine::instance().message(L"Opened " + path + L": " + std::to_wstring(count) +
                                  L" objects.");
}

}  // namespace

void openCommand() {
  const std::wstring busy = whyNotReplaceable();
  if (!busy.empty()) {
    refuseCommand(busy);
    return;
  }
  wchar_t name[MAX_PATH];
  if (zvedGetString(L"Enter name of drawing to open: ", name, MAX_PATH) != ZV_NORMAL || !*name)
    return;
  openDrawing(withDxfExtension(name));
}

void saveCommand() {
  ZvDbDatabase* database = zvdbHostApplicationServices()->workingDatabase();
  if (!database) {
    refuseCommand(L"There is no drawing to save.");
    return;
  }
  const std::wstring offered = nameOfDrawing(*database);
  const std::wstring prompt = L"Enter file name <" + offered + L">: ";
  wchar_t name[MAX_PATH];
  if (zvedGetString(prompt.c_str(), name, MAX_PATH) != ZV_NORMAL) return;
  const std::wstring path = *name ? withDxfExtension(name) : offered;
  const bool overwritesSource = losesWhatWasLeftOut(*database, path);
  if (overwritesSource && !overwriteIsConfirmed(path)) {
    CommandLine::instance().message(L"The drawing was not saved; " + path + L" stays as it was.");
    return;
  }
  std::wstring error;
  if (zvdbWriteDxf(*database, path.c_str(), error) != ZvDb::kOk) {
    refuseCommand(L"The drawing was not saved: " + error + L".");
    return;
  }
  // The file now holds the drawing as it is: nothing more of it can be lost.
  if (overwritesSource) partlyReadSerial = 0;
  nameDrawing(*database, path);
  CommandLine::instance().message(L"Saved " + path + L".");
}

}  // namespace zvcore
