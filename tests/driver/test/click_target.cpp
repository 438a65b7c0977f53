// The click placement dialog in a process of its own, so that the driver's input can be
// proven on windows of another process: it writes what it saw into its log edit.
#include <windows.h>

#include <string>

#include "placement_dialog.h"

namespace {

using namespace zvtest::testing_support;

void appendToLog(HWND dialog, const std::string& event) {
  HWND log = GetDlgItem(dialog, kPlacementLog);
  const std::wstring line(event.begin(), event.end());
  SendMessageW(log, EM_SETSEL, GetWindowTextLengthW(log), GetWindowTextLengthW(log));
  SendMessageW(log, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>((line + L"\r\n").c_str()));
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  runPlacementDialog(appendToLog);
  return 0;
}
