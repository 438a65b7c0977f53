// New entities on the current layer (kept by name for the drawing it was set in), erasing
// entities, and refusing a whole command.
#include "drawing_changes.h"
#include "command_line.h"
#include "zvcore_input.h"
#include "zvdb_open.h"
#include "zvdb_services.h"

namespace zvcore {

namespace {

// The drawing a setting belongs to: another drawing (one just opened) starts on "0".
unsigned long long settingSerial = 0;
std::wstring settingName;

}  // namespace

ZvDbObjectId currentLayer(const ZvDbDatabase& database) {
  if (settingSerial != database.serial()) return database.layerZeroId();
  const ZvDbObjectId id = database.layerId(settingName);
  return id.isNull() ? database.layerZeroId() : id;
}

void setCurrentLayer(const ZvDbDatabase& database, const std::wstring& name) {
  settingSerial = database.serial();
  settingName = name;
}

bool appendToDrawing(std::unique_ptr<ZvDbEntity> entity, ZvDbObjectId* id) {
  ZvDbDatabase* database = zvdbHostApplicationServices()->workingDatabase();
  if (!database) {
    CommandLine::instance().message(L"There is no drawing to add to.");
    return false;
  }
  entity->setLayer(currentLayer(*database));
  entity->setColorIndex(ZVDB_COLOR_BYLAYER);
  const ZvDb::Status status = database->appendEntity(std::move(entity), id);
  if (status != ZvDb::kOk) {
    CommandLine::instance().message(L"The drawing refused the new object (status " +
                                    std::to_wstring(status) + L").");
  }
  return status == ZvDb::kOk;
}

bool eraseFromDrawing(const ZvDbObjectId& id) {
  ZvDbEntity* entity = nullptr;
  if (zvdbOpenObject(entity, id, ZvDb::kForWrite) != ZvDb::kOk) return false;
  const bool erased = entity->erase() == ZvDb::kOk;
  entity->close();
  return erased;
}

void refuseCommand(const std::wstring& message) {
  // The host ends a command whose argument it refuses; a refusal of the whole command
  // ends it the same way.
  ZvInputEvent wholeCommand;
  wholeCommand.origin = ZvInputEvent::Argument;
  zvcoreRefuseResponse(wholeCommand, message.c_str());
}

}  // namespace zvcore
