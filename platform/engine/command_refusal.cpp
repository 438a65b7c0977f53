// Refusals of -ARRAY that no single response caused.
#include "command_refusal.h"
#include "zvcore_input.h"

namespace zvengine {

void refuseCommand(const std::wstring& message) {
  // The host ends a command whose argument it refuses; a refusal of the command as a
  // whole ends it the same way, whoever gave the responses.
  ZvInputEvent wholeCommand;
  wholeCommand.origin = ZvInputEvent::Argument;
  zvcoreRefuseResponse(wholeCommand, message.c_str());
}

}  // namespace zvengine
