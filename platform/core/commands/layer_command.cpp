// LAYER: options until Enter, each followed by a layer's name. Make (a new layer, made
// current; an existing one just becomes current), Set (current), LOck, Unlock, ON, OFF.
#include <windows.h>
#include <string>
#include "command_line.h"
#include "drawing_changes.h"
#include "drawing_commands.h"
#include "zvcore_input.h"
#include "zvdb_layer.h"
#include "zvdb_open.h"
#include "zvdb_services.h"

namespace zvcore {

namespace {

// The result of an option on the named layer, for the command line.
using LayerAction = std::wstring (*)(ZvDbDatabase& database, const std::wstring& name);

std::wstring missing(const std::wstring& name) { return L"Cannot find layer \"" + name + L"\"."; }

// Opens the named layer for write and changes one flag.
template <ZvDb::Status (ZvDbLayerTableRecord::*Setter)(bool), bool Value>
std::wstring changeFlag(ZvDbDatabase& database, const std::wstring& name) {
  ZvDbLayerTableRecord* layer = nullptr;
  // An unknown name gives an id that does not open, so it ends here too; any other failure to open
  // gets the same message.
  if (zvdbOpenObject(layer, database.layerId(name), ZvDb::kForWrite) != ZvDb::kOk)
    return missing(name);
  (layer->*Setter)(Value);
  // Closed before returning, so the record is not left open for write when callers go on to look
  // at the layers. The empty string means success, and runOneOption then prints nothing.
  layer->close();
  return L"";
}

// Switches the layer off first and only then compares, so the text about the current layer is a
// notice and not a refusal. Ids are compared rather than names, which also covers layer "0" when
// currentLayer falls back to it.
std::wstring offLayer(ZvDbDatabase& database, const std::wstring& name) {
  const std::wstring problem = changeFlag<&ZvDbLayerTableRecord::setIsOff, true>(database, name);
  if (!problem.empty() || database.layerId(name) != currentLayer(database)) return problem;
  return L"The current layer is off: what is drawn on it is not shown.";
}

// The flag and the name are copied out while the record is open, because it must not be used after
// close. The name stored as current is the record's own, not the text typed. A frozen layer is
// refused, while one that is off or locked is accepted.
std::wstring setLayer(ZvDbDatabase& database, const std::wstring& name) {
  ZvDbLayerTableRecord* layer = nullptr;
  if (zvdbOpenObject(layer, database.layerId(name), ZvDb::kForRead) != ZvDb::kOk)
    return missing(name);
  const bool frozen = layer->isFrozen();
  const std::wstring actualName = layer->name();
  layer->close();
  if (frozen) return L"Layer \"" + actualName + L"\" is frozen and cannot be made current.";
  setCurrentLayer(database, actualName);
  return L"";
}

// Adds a layer only when the name is not found, then goes through setLayer in both cases. Make on
// an existing frozen layer therefore adds nothing and returns the frozen message, leaving the
// current layer unchanged.
std::wstring makeLayer(ZvDbDatabase& database, const std::wstring& name) {
  if (database.layerId(name).isNull()) {
    if (!ZvDbLayerTableRecord::isUsableName(name))
      return L"\"" + name + L"\" is not a usable layer name.";
    const ZvDb::Status status = database.addLayer(std::make_unique<ZvDbLayerTableRecord>(name));
    if (status != ZvDb::kOk)
      return L"The layer could not be made (status " + std::to_wstring(status) + L").";
  }
  return setLayer(database, name);
}

struct LayerOption {
  const wchar_t* keyword;  // as in the keyword list
  const wchar_t* namePrompt;
  LayerAction action;
};

// The keywords must match the list given to zvedInitGet in runOneOption: one without a row here
// would end the command. The flag kept is "off", so ON passes false and OFF goes through offLayer,
// which passes true.
const LayerOption kOptions[] = {
    {L"Make", L"Enter name for new layer (becomes the current layer): ", makeLayer},
    {L"Set", L"Enter layer name to make current: ", setLayer},
    {L"LOck", L"Enter name of layer to lock: ",
     changeFlag<&ZvDbLayerTableRecord::setIsLocked, true>},
    {L"Unlock", L"Enter name of layer to unlock: ",
     changeFlag<&ZvDbLayerTableRecord::setIsLocked, false>},
    {L"ON", L"Enter name of layer to turn on: ",
     changeFlag<&ZvDbLayerTableRecord::setIsOff, false>},
    {L"OFF", L"Enter name of layer to turn off: ", offLayer},
};

const LayerOption* optionOf(const wchar_t* keyword) {
  for (const LayerOption& option : kOptions) {
    if (CompareStringOrdinal(option.keyword, -1, keyword, -1, TRUE) == CSTR_EQUAL) return &option;
  }
  return nullptr;
}

// One option and its layer; false when the command ends (Enter, Escape, a refusal).
bool runOneOption(ZvDbDatabase& database) {
  // Repeated on every pass, since the keyword list holds only for the next prompt.
  zvedInitGet(0, L"Make Set LOck Unlock ON OFF");
  wchar_t keyword[133] = L"";
  if (zvedGetKword(L"Enter an option [Make/Set/LOck/Unlock/ON/OFF]: ", keyword) != ZV_NORMAL)
    return false;
  const LayerOption* option = optionOf(keyword);
  wchar_t name[MAX_PATH];
  // The option is tested first because it supplies the prompt for the name.
  if (!option || zvedGetString(option->namePrompt, name, MAX_PATH) != ZV_NORMAL) return false;
  // Enter at the name prompt drops this option only; the loop offers the options again.
  if (!*name) return true;
  // A failed action prints its text like any other result and does not end the command.
  const std::wstring result = option->action(database, name);
  if (!result.empty()) CommandLine::instance().message(result);
  return true;
}

}  // namespace

void layerCommand() {
  ZvDbDatabase* database = zvdbHostApplicationServices()->workingDatabase();
  if (!database) {
    refuseCommand(L"There is no drawing with layers.");
    return;
  }
  // The work is all in the condition.
  while (runOneOption(*database)) {
  }
}

}  // namespace zvcore
