// OPEN and SAVE: the working drawing from and to DXF files. A drawing that cannot be read
// leaves the working one as it was; a save that fails leaves the old file as it was.
#include <windows.h>
#include <string>
#include "command_line.h"
#include "documents/transactions.h"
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

// A name given without an extension is a DXF file.
std::wstring withDxfExtension(const std::wstring& name) {
  const size_t folderEnd = name.find_last_of(L"\\/:");
  const size_t dot = name.find_last_of(L'.');
  const bool hasExtension = dot != std::wstring::npos && (folderEnd == std::wstring::npos || dot > folderEnd);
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
  const size_t count = opened->entityIds().size();
  zvdbHostApplicationServices()->replaceWorkingDatabase(std::move(opened));
  CommandLine::instance().message(L"Opened " + path + L": " + std::to_wstring(count) + L" objects.");
}

}  // namespace

void openCommand() {
  const std::wstring busy = whyNotReplaceable();
  if (!busy.empty()) {
    refuseCommand(busy);
    return;
  }
  wchar_t name[MAX_PATH];
  if (zvedGetString(L"Enter name of drawing to open: ", name, MAX_PATH) != ZV_NORMAL || !*name) return;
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
  std::wstring error;
  if (zvdbWriteDxf(*database, path.c_str(), error) != ZvDb::kOk) {
    refuseCommand(L"The drawing was not saved: " + error + L".");
    return;
  }
  nameDrawing(*database, path);
  CommandLine::instance().message(L"Saved " + path + L".");
}

}  // namespace zvcore
