// A variable's value on the command line: shown, and changed by typing a new one.
#pragma once
#include <string>
#include "host_variable.h"

namespace zvcore {

std::wstring valueText(const HostVariable& variable);
// Prompts for a new value of the variable ("Enter new value for NAME <value>: "); an
// empty response keeps the value. A read-only variable is only shown.
void editVariable(HostVariable& variable);

}  // namespace zvcore
