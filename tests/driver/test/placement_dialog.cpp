// The click placement dialog, for the tests of where clicks and help land.
#include "placement_dialog.h"

namespace zvtest::testing_support {
namespace {

// Gives the id of the visible child at a screen point, or 0 if there is none.
// ChildWindowFromPointEx expects client coordinates and returns the dialog itself for a point over
// no child, and null for one outside, so both are mapped to 0.
int controlUnder(HWND dialog, POINT screen) {
  POINT client = screen;
  ScreenToClient(dialog, &client);
  HWND child = ChildWindowFromPointEx(dialog, client, CWP_SKIPINVISIBLE);
  return child && child != dialog ? GetDlgCtrlID(child) : 0;
}

INT_PTR CALLBACK placementProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // Null until WM_INITDIALOG has stored the pointer; messages that arrive earlier, such as
  // WM_SETFONT, fall through without using it.
  auto* recorder = reinterpret_cast<const PlacementRecorder*>(GetWindowLongPtrW(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrW(dialog, DWLP_USER, lParam);
      return TRUE;
    case WM_COMMAND:
      // Cancel is tested first, so closing is never recorded as a click. The BN_CLICKED test keeps
      // out the log edit's own notifications.
      if (LOWORD(wParam) == IDCANCEL)
        EndDialog(dialog, IDCANCEL);
      else if (HIWORD(wParam) == BN_CLICKED)
        (*recorder)(dialog, clicked(LOWORD(wParam)));
      return TRUE;
    // MousePos is the cursor in screen coordinates, so the report depends on where the mouse is
    // and not on which control has the focus.
    case WM_HELP:
      (*recorder)(dialog,
                  helpOver(controlUnder(dialog, reinterpret_cast<HELPINFO*>(lParam)->MousePos)));
      return TRUE;
  }
  return FALSE;
}

}  // namespace

std::string clicked(int id) { return "click " + std::to_string(id); }
std::string helpOver(int id) { return "help " + std::to_string(id); }

HWND placementButton(HWND dialog, int index) {
  // Index 5 gives 5 % 4 = 1 and so id 202. The index must not be negative, as the remainder would
  // then be negative too.
  return GetDlgItem(dialog, kFirstPlacementButton + index % kPlacementButtonCount);
}

std::string listed(const std::vector<std::string>& events) {
  std::string text;
  for (const std::string& event : events) text += "  " + event + "\n";
  return text;
}

// Four buttons in a row, far enough apart that no two clicks on neighbours are a double click.
DialogTemplate placementTemplate() {
  DialogTemplate layout(kPlacementCaption, 260, 100);
  // The left edges are 10, 72, 134 and 196; with a width of 50 this leaves gaps of 12 dialog
  // units.
  for (int i = 0; i < kPlacementButtonCount; ++i)
    layout.add(ControlClass::Button, L"Button " + std::to_wstring(i + 1),
               static_cast<WORD>(kFirstPlacementButton + i), static_cast<short>(10 + 62 * i), 10,
               50, 14, BS_PUSHBUTTON);
  layout.add(ControlClass::Button, L"Cancel", IDCANCEL, 200, 40, 50, 14, BS_PUSHBUTTON);
  layout.add(ControlClass::Edit, L"", kPlacementLog, 10, 60, 240, 34,
             ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL);
  return layout;
}

void runPlacementDialog(const PlacementRecorder& recorder) {
  DialogTemplate layout = placementTemplate();
  // Only the address of recorder is passed on, which is enough because this call returns only
  // after the dialog has ended.
  DialogBoxIndirectParamW(GetModuleHandleW(nullptr), layout.get(), nullptr, placementProc,
                          reinterpret_cast<LPARAM>(&recorder));
}

}  // namespace zvtest::testing_support
