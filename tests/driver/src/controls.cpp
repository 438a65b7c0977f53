// Reading the state of controls, also of windows that another thread owns.
#include "zvtest/controls.h"

#include "send_message.h"
#include "zvtest/driver_error.h"

namespace zvtest {

// Reads text and check state by messages, which also reach controls of another process, where
// GetWindowTextW would not fetch a control's text; the rest asks the system directly.
std::wstring windowText(HWND window) {
  auto length = static_cast<size_t>(sendMessageChecked(window, WM_GETTEXTLENGTH));
  // WM_GETTEXT counts the terminating null in the buffer size but not in its result: for "Layer"
  // the buffer holds 6 and 5 are copied.
  std::wstring text(length + 1, L'\0');
  auto copied = static_cast<size_t>(
      sendMessageChecked(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
  // The reported length may exceed the real one, so the copied count decides.
  text.resize(copied);
  return text;
}

std::wstring windowClass(HWND window) {
  wchar_t name[256];
  int length = GetClassNameW(window, name, 256);
  return std::wstring(name, static_cast<size_t>(length > 0 ? length : 0));
}

int controlId(HWND window) { return GetDlgCtrlID(window); }

bool isEnabled(HWND window) { return IsWindowEnabled(window) != FALSE; }

bool isVisible(HWND window) { return IsWindowVisible(window) != FALSE; }

// The indeterminate state of a three-state box counts as not checked.
bool isChecked(HWND button) { return sendMessageChecked(button, BM_GETCHECK) == BST_CHECKED; }

RECT windowRect(HWND window) {
  RECT rect;
  ZVTEST_CHECK(GetWindowRect(window, &rect));
  return rect;
}

RECT clientRect(HWND window) {
  RECT rect;
  ZVTEST_CHECK(GetClientRect(window, &rect));
  return rect;
}

// GetDlgItem sees direct children only, so a direct child wins over a nested one with the same id.
// Otherwise the first descendant found is returned, or nullptr.
HWND findControl(HWND parent, int id) {
  if (HWND direct = GetDlgItem(parent, id)) return direct;
  struct Search {
    int id;
    HWND found;
  } search{id, nullptr};
  EnumChildWindows(
      parent,
      [](HWND child, LPARAM context) -> BOOL {
        auto* s = reinterpret_cast<Search*>(context);
        if (GetDlgCtrlID(child) != s->id) return TRUE;
        s->found = child;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace zvtest
