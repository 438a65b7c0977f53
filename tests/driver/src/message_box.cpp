// Finding, reading and answering message boxes (dialog class #32770 with a text static 0xFFFF).
#include "zvtest/message_box.h"

#include <algorithm>

#include "send_message.h"
#include "zvtest/controls.h"
#include "zvtest/driver_error.h"
#include "zvtest/input.h"
#include "zvtest/wait.h"
#include "zvtest/window_query.h"

namespace zvtest {
namespace {

// Recognises a message box by its dialog class, its text label and the kinds of its child
// controls, then reads it through those controls and answers it with mouse or keyboard input.
// waitForMessageBox() polls the top-level windows with isMessageBox() and wraps the first one that
// fits in a MessageBoxWindow. The readers look the controls up anew on each call, so they show the
// box as it is at that moment. Both ways of answering bring the box to the foreground first.
constexpr int kTextId = 0xFFFF;

std::vector<HWND> children(HWND parent) {
  std::vector<HWND> found;
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    found.push_back(child);
  return found;
}

bool isPushButton(HWND window) {
  if (windowClass(window) != L"Button") return false;
  // The button type is a number in the low style bits, not a set of flags, so it is masked out and
  // compared whole. The default button has a type of its own and must be accepted too.
  LONG type = GetWindowLongW(window, GWL_STYLE) & BS_TYPEMASK;
  return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

bool isIconStatic(HWND window) {
  return windowClass(window) == L"Static" &&
         (GetWindowLongW(window, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
}

// A message box holds only its text, its icon and push buttons with the standard answers;
// a dialog with labels of id 0xFFFF but other controls is not one.
bool hasOnlyMessageBoxControls(HWND window) {
  std::vector<HWND> controls = children(window);
  // Labels pass with any id, which lets the icon through. A push button passes only with an id
  // from IDOK (1) to IDCONTINUE (11), so one with id 1001 rules the dialog out.
  return std::all_of(controls.begin(), controls.end(), [](HWND child) {
    if (windowClass(child) == L"Static") return true;
    int id = GetDlgCtrlID(child);
    return isPushButton(child) && id >= IDOK && id <= IDCONTINUE;
  });
}

MessageBoxIcon iconFromHandle(HICON icon) {
  struct Known {
    LPCWSTR resource;
    MessageBoxIcon kind;
  };
  static const Known known[] = {{IDI_INFORMATION, MessageBoxIcon::Information},
                                {IDI_WARNING, MessageBoxIcon::Warning},
                                {IDI_ERROR, MessageBoxIcon::Error},
                                {IDI_QUESTION, MessageBoxIcon::Question}};
  // System icons are shared, so the box's handle is the one LoadIcon returns here.
  for (const Known& k : known)
    if (LoadIconW(nullptr, k.resource) == icon) return k.kind;
  return MessageBoxIcon::Other;
}

}  // namespace

const char* iconName(MessageBoxIcon icon) {
  switch (icon) {
    case MessageBoxIcon::None:
      return "none";
    case MessageBoxIcon::Information:
      return "information";
    case MessageBoxIcon::Warning:
      return "warning";
    case MessageBoxIcon::Error:
      return "error";
    case MessageBoxIcon::Question:
      return "question";
    case MessageBoxIcon::Other:
      return "other";
  }
  return "?";
}

bool isMessageBox(HWND window) {
  HWND text = GetDlgItem(window, kTextId);
  // The label is tested before the other controls because the check on them is also true for a
  // window with no children.
  return windowClass(window) == L"#32770" && text && windowClass(text) == L"Static" &&
         hasOnlyMessageBoxControls(window);
}

std::wstring MessageBoxWindow::text() const {
  HWND label = GetDlgItem(window_, kTextId);
  if (!label) throw DriverError("no message text in " + describeWindow(window_));
  return windowText(label);
}

std::wstring MessageBoxWindow::caption() const { return windowText(window_); }

MessageBoxIcon MessageBoxWindow::icon() const {
  for (HWND child : children(window_)) {
    // Hidden icon controls and those without an image are passed over; None means that no visible
    // one had an icon. An icon that is present but unknown gives Other instead.
    if (!isIconStatic(child) || !IsWindowVisible(child)) continue;
    auto icon = reinterpret_cast<HICON>(sendMessageChecked(child, STM_GETICON));
    if (icon) return iconFromHandle(icon);
  }
  return MessageBoxIcon::None;
}

std::vector<int> MessageBoxWindow::buttons() const {
  std::vector<HWND> buttons;
  for (HWND child : children(window_))
    if (isPushButton(child) && IsWindowVisible(child)) buttons.push_back(child);
  // Children come in z-order, which need not be the order on screen. Sorting by left edge gives
  // the ids as a user reads them: buttons at x 300 and 100 come out with the one at 100 first.
  std::sort(buttons.begin(), buttons.end(),
            [](HWND a, HWND b) { return windowRect(a).left < windowRect(b).left; });
  std::vector<int> ids;
  for (HWND button : buttons) ids.push_back(GetDlgCtrlID(button));
  return ids;
}

void MessageBoxWindow::clickButton(int id) const {
  HWND button = GetDlgItem(window_, id);
  // Another kind of control could carry the id, so the type is checked too. The error lists the
  // visible buttons by id.
  if (!button || !isPushButton(button)) {
    std::string present;
    for (int each : buttons()) present += " " + std::to_string(each);
    throw DriverError("message box has no button " + std::to_string(id) + " (buttons:" + present +
                      "): " + describeWindow(window_));
  }
  // A box that is not yet the active window can take the press as its activation and
  // lose the click.
  bringToForeground(window_);
  click(button);
}

void MessageBoxWindow::pressKey(WORD virtualKey, unsigned modifiers) const {
  bringToForeground(window_);
  // The qualifier is needed: a plain pressKey would name this member and call itself.
  zvtest::pressKey(virtualKey, modifiers);
}

MessageBoxWindow waitForMessageBox(HWND owner, Timeout timeout) {
  // A message box is owned by a top-level window, so a child control given as owner is replaced by
  // its root before the comparison. With a null owner a box of any owner is accepted.
  HWND rootOwner = owner ? GetAncestor(owner, GA_ROOT) : nullptr;
  HWND found = nullptr;
  std::string what = owner ? "a message box owned by " + describeWindow(owner) : "a message box";
  waitUntil(
      [&] {
        for (HWND window : topLevelWindows()) {
          if (!IsWindowVisible(window) || !isMessageBox(window)) continue;
          if (rootOwner && GetWindow(window, GW_OWNER) != rootOwner) continue;
          found = window;
          return true;
        }
        return false;
      },
      what, timeout);
  return MessageBoxWindow(found);
}

}  // namespace zvtest
