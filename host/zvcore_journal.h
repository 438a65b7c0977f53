// The command journal: every command run, with the responses it was given and its
// result, as tests and the command history read it.
#pragma once
#include <string>
#include <vector>
#include "zvexport.h"

struct ZvCommandRun {
  std::wstring name;                    // the name as typed or passed
  std::vector<std::wstring> arguments;  // the responses in order, as text
  int result = 0;                       // ZV_NORMAL, ZV_ERROR or ZV_CANCEL
};

ZV_CORE_API std::vector<ZvCommandRun> zvcoreCommandJournal();
ZV_CORE_API void zvcoreClearCommandJournal();
