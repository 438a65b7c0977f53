// What the host's drawing commands share: the current layer, new and erased entities, and
// refusing a command as a whole.
#pragma once
#include <memory>
#include <string>
#include "zvdb_database.h"

namespace zvcore {

// The working drawing's current layer: the one LAYER set last, or layer "0" in a drawing
// just opened or when that layer has gone (an UNDO took it away).
ZvDbObjectId currentLayer(const ZvDbDatabase& database);
void setCurrentLayer(const ZvDbDatabase& database, const std::wstring& name);

// Adds the entity to the working drawing on the current layer, its colour by layer.
// False, with the reason on the command line, when there is no drawing or it refused.
bool appendToDrawing(std::unique_ptr<ZvDbEntity> entity, ZvDbObjectId* id = nullptr);
// Erases the entity; false when it cannot be opened for write.
bool eraseFromDrawing(const ZvDbObjectId& id);

// Ends the running command with the message and ZV_ERROR for zvedCommandS, whoever gave
// its responses: what it was asked to do cannot be done.
void refuseCommand(const std::wstring& message);

}  // namespace zvcore
