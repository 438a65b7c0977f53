// The commands running now, innermost last: each with the responses it was given and
// the argument list that answers its prompts first.
#pragma once
#include <string>
#include <vector>

class ZvInputSource;

namespace zvcore {

struct CommandRun {
  std::wstring name;
  int flags = 0;
  ZvInputSource* arguments = nullptr;  // zvedCommandS's list, or null
  std::vector<std::wstring> responses;
  bool refused = false;        // an argument was refused: the command ends
  bool endedOnCancel = false;  // its last input was cancelled
};

// The innermost running command, or null.
CommandRun* currentRun();

// Runs the command or variable named as typed, answering its prompts from arguments
// first when given. Unknown names are reported. ZV_NORMAL, ZV_ERROR or ZV_CANCEL.
int runNamed(const std::wstring& typedName, ZvInputSource* arguments, bool echoName);

}  // namespace zvcore
