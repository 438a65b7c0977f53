// zvedCommandS: runs commands synchronously with their responses given as arguments.
#include <cstdarg>
#include "argument_feed.h"
#include "command_line.h"
#include "command_run.h"
#include "zvcore_commands.h"
#include "zvcore_host.h"
#include "zvcore_variables.h"

int zvedCommandS(int type, ...) {
  zvcore::ArgumentFeed arguments;
  va_list values;
  va_start(values, type);
  const bool understood = arguments.read(type, values);
  va_end(values);
  if (!understood) {
    zvcoreReportProblem(L"zvedCommandS: an argument has an unknown type or no value.");
    return ZV_ERROR;
  }
  int result = ZV_NORMAL;
  // Arguments left when a command ended start the next one.
  while (result == ZV_NORMAL && arguments.available()) {
    std::wstring name;
    if (!arguments.takeCommandName(name)) {
      zvcoreReportProblem(L"zvedCommandS: a command name must be text.");
      return ZV_ERROR;
    }
    if (name.empty()) continue;  // Enter at the command prompt does nothing
    result = zvcore::runNamed(name, &arguments, arguments.echoes());
  }
  return result;
}
