// The plain Win32 dialog that the driver's tests drive, run modally on the calling thread.
#include "test_dialog.h"

namespace zvtest::testing_support {
namespace {

constexpr UINT kShowResult = WM_APP + 1;

std::wstring itemText(HWND dialog, int id) {
  // Longer text is cut to 255 characters plus the terminator. The returned length leaves out the
  // terminator, and an empty control gives an empty string.
  wchar_t text[256];
  UINT length = GetDlgItemTextW(dialog, id, text, 256);
  return std::wstring(text, length);
}

INT_PTR CALLBACK testDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* state = reinterpret_cast<TestDialogState*>(GetWindowLongPtrW(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrW(dialog, DWLP_USER, lParam);
      return TRUE;
    case kShowResult:
      SetDlgItemTextW(
          dialog, kResultLabel,
          (itemText(dialog, kFirstEdit) + L"|" + itemText(dialog, kSecondEdit)).c_str());
      return TRUE;
    case WM_COMMAND:
      // Edit notifications stop here, before state is used. Enter and Escape get through, as the
      // dialog manager sends their commands with a high word of 0, which equals BN_CLICKED.
      if (HIWORD(wParam) != BN_CLICKED) return FALSE;
      switch (LOWORD(wParam)) {
        case kCopyButton:
          ++state->copyClicks;
          // The edits are read when this message is handled, not at the moment of the click.
          PostMessageW(dialog, kShowResult, 0, 0);
          return TRUE;
        case IDOK:
          // The edits are gone when runTestDialog returns, so their text is saved for the caller
          // before the dialog ends.
          state->firstOnOk = itemText(dialog, kFirstEdit);
          state->secondOnOk = itemText(dialog, kSecondEdit);
          EndDialog(dialog, IDOK);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, IDCANCEL);
          return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

}  // namespace

INT_PTR runTestDialog(TestDialogState& state, HWND owner) {
  DialogTemplate dialog = testDialogTemplate();
  return DialogBoxIndirectParamW(GetModuleHandleW(nullptr), dialog.get(), owner, testDialogProc,
                                 reinterpret_cast<LPARAM>(&state));
}

}  // namespace zvtest::testing_support
