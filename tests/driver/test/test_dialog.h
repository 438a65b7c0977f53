// The plain Win32 dialog that the driver's tests drive, run modally on the calling thread.
#pragma once

#include <windows.h>

#include <atomic>
#include <string>

#include "dialog_template.h"

namespace zvtest::testing_support {

struct TestDialogState {
  std::atomic<int> copyClicks{0};
  std::wstring firstOnOk;  // the edits' text when OK ended the dialog
  std::wstring secondOnOk;
};

// Copy counts the click and posts itself a message that writes "first|second" into the
// result label, so the label changes only once posted messages have run.
INT_PTR runTestDialog(TestDialogState& state, HWND owner = nullptr);

}  // namespace zvtest::testing_support
