// Real keyboard and mouse input through SendInput.
#include "zvtest/input.h"

#include <vector>

#include "idle_probe.h"
#include "input_journal.h"
#include "other_process_events.h"
#include "zvtest/controls.h"
#include "zvtest/driver_error.h"
#include "zvtest/window_query.h"

namespace zvtest {
namespace {

std::string describeInput(const INPUT& input) {
  if (input.type == INPUT_KEYBOARD) {
    const char* direction = (input.ki.dwFlags & KEYEVENTF_KEYUP) ? " up" : " down";
    if (input.ki.dwFlags & KEYEVENTF_UNICODE)
      return "char " + toUtf8(std::wstring(1, static_cast<wchar_t>(input.ki.wScan))) + direction;
    return "key " + std::to_string(input.ki.wVk) + direction;
  }
  if (input.mi.dwFlags & MOUSEEVENTF_MOVE)
    return "move to (" + std::to_string(input.mi.dx * GetSystemMetrics(SM_CXSCREEN) / 65536) +
           ", " + std::to_string(input.mi.dy * GetSystemMetrics(SM_CYSCREEN) / 65536) + ")";
  switch (input.mi.dwFlags) {
    case MOUSEEVENTF_LEFTDOWN:
      return "left down";
    case MOUSEEVENTF_LEFTUP:
      return "left up";
    case MOUSEEVENTF_RIGHTDOWN:
      return "right down";
    case MOUSEEVENTF_RIGHTUP:
      return "right up";
    default:
      return "mouse flags " + std::to_string(input.mi.dwFlags);
  }
}

void sendInputs(std::vector<INPUT> inputs) {
  std::string note = "sent";
  for (const INPUT& input : inputs) note += " " + describeInput(input);
  noteInput(note + " to the foreground " + describeWindow(GetForegroundWindow()));
  UINT sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  if (sent != inputs.size()) failWin32("SendInput", __FILE__, __LINE__);
}

bool isExtendedKey(WORD key) {
  switch (key) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_HOME:
    case VK_END:
    case VK_INSERT:
    case VK_DELETE:
    case VK_DIVIDE:
    case VK_NUMLOCK:
    case VK_RCONTROL:
    case VK_RMENU:
    case VK_APPS:
      return true;
    default:
      return false;
  }
}

INPUT keyEvent(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (isExtendedKey(key) ? KEYEVENTF_EXTENDEDKEY : 0);
  return input;
}

INPUT unicodeEvent(wchar_t unit, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wScan = unit;
  input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
  return input;
}

INPUT buttonEvent(MouseButton button, bool up) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  if (button == MouseButton::Left)
    input.mi.dwFlags = up ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_LEFTDOWN;
  else
    input.mi.dwFlags = up ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_RIGHTDOWN;
  return input;
}

// Absolute coordinates are 0..65535 across the primary screen; rounding up makes the
// system's truncating conversion land on the wanted pixel.
LONG normalised(LONG pixel, int extent) {
  return static_cast<LONG>((static_cast<long long>(pixel) * 65536 + extent - 1) / extent);
}

const std::vector<std::pair<unsigned, WORD>>& modifierKeys() {
  static const std::vector<std::pair<unsigned, WORD>> keys{
      {kCtrl, VK_CONTROL}, {kAlt, VK_MENU}, {kShift, VK_SHIFT}};
  return keys;
}

// Keyboard input goes to the foreground window; with none it is silently dropped, which
// would only show up later as a confusing timeout.
void requireForeground() {
  if (!GetForegroundWindow())
    throw DriverError(
        "no foreground window, keyboard input would be lost: bringToForeground first\n" +
        dumpTopLevelWindows());
}

POINT cursorPosition() {
  POINT now{};
  GetCursorPos(&now);
  return now;
}

bool cursorAt(POINT screen) {
  const POINT now = cursorPosition();
  return now.x == screen.x && now.y == screen.y;
}

void sendMove(POINT screen) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = normalised(screen.x, GetSystemMetrics(SM_CXSCREEN));
  input.mi.dy = normalised(screen.y, GetSystemMetrics(SM_CYSCREEN));
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  sendInputs({input});
}

void waitForCursorAt(POINT screen) {
  waitUntil([&] { return cursorAt(screen); }, "the cursor to reach " + pointText(screen),
            [] { return "the cursor is at " + pointText(cursorPosition()); });
}

void sendMoveAndWait(POINT screen) {
  sendMove(screen);
  waitForCursorAt(screen);
}

void giveMoveAgain(POINT screen) {
  if (!cursorAt(screen)) noteInput("the cursor was taken back to " + pointText(cursorPosition()));
  sendMoveAndWait(screen);
}

// Through the driver's idle probe, when there is one and it watches another thread.
bool makeUiThreadReadItsEvents() {
  const IdleProbe* probe = IdleProbe::current();
  if (!probe || probe->thread() == GetCurrentThreadId()) return false;
  probe->waitIdle(kDefaultTimeout);
  return true;
}

}  // namespace

void keyDown(WORD virtualKey) {
  requireForeground();
  sendInputs({keyEvent(virtualKey, false)});
}

void keyUp(WORD virtualKey) { sendInputs({keyEvent(virtualKey, true)}); }

void pressKey(WORD virtualKey, unsigned modifiers) {
  requireForeground();
  std::vector<INPUT> inputs;
  for (auto [flag, key] : modifierKeys())
    if (modifiers & flag) inputs.push_back(keyEvent(key, false));
  inputs.push_back(keyEvent(virtualKey, false));
  inputs.push_back(keyEvent(virtualKey, true));
  for (auto it = modifierKeys().rbegin(); it != modifierKeys().rend(); ++it)
    if (modifiers & it->first) inputs.push_back(keyEvent(it->second, true));
  sendInputs(inputs);
}

void typeText(std::wstring_view text) {
  requireForeground();
  std::vector<INPUT> inputs;
  for (wchar_t unit : text) {
    inputs.push_back(unicodeEvent(unit, false));
    inputs.push_back(unicodeEvent(unit, true));
  }
  if (!inputs.empty()) sendInputs(inputs);
}

void moveMouseTo(POINT screen) {
  const POINT from = cursorPosition();
  sendMove(screen);
  // Wine moves the X pointer for each move, inside a pointer grab; when the grab ends the
  // thread of the window under the pointer gets an EnterNotify at that place (so does one
  // of a window mapped under it), which it turns into a move of the cursor when it reads
  // it. Read after a later move, it takes the cursor back to the earlier place, and the
  // next press or release lands there. Each move first has the X server answer for the one
  // before, so once those threads have read their X events none are left from earlier
  // moves; the move is then given again in case one of them took the cursor. A thread of
  // another process may take it back for good before the cursor is seen at the place, so
  // there the wait comes after its events are read.
  const bool otherProcess = makeOtherProcessThreadsReadTheirEvents(from, screen);
  if (!otherProcess) waitForCursorAt(screen);
  const bool inProcess = makeUiThreadReadItsEvents();
  if (!inProcess && !otherProcess) return;
  giveMoveAgain(screen);
  // Reading its events also sends what that thread had kept for the X server, such as the
  // mapping of a window it has just shown under the pointer; the events that brings come
  // after, and are read once more.
  if (otherProcess && makeOtherProcessThreadsReadTheirEvents(from, screen) && !cursorAt(screen))
    giveMoveAgain(screen);
}

void mouseDown(MouseButton button) { sendInputs({buttonEvent(button, false)}); }

void mouseUp(MouseButton button) { sendInputs({buttonEvent(button, true)}); }

POINT centreOf(HWND window) {
  RECT rect = windowRect(window);
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

POINT clientToScreen(HWND window, POINT client) {
  ZVTEST_CHECK(ClientToScreen(window, &client));
  return client;
}

void clickAt(POINT screen, MouseButton button) {
  moveMouseTo(screen);
  sendInputs({buttonEvent(button, false), buttonEvent(button, true)});
}

void click(HWND control, MouseButton button) { clickAt(centreOf(control), button); }

void clickClient(HWND window, POINT client, MouseButton button) {
  clickAt(clientToScreen(window, client), button);
}

void pressOn(HWND control, MouseButton button) {
  moveMouseTo(centreOf(control));
  mouseDown(button);
}

void releaseAt(POINT screen, MouseButton button) {
  moveMouseTo(screen);
  mouseUp(button);
}

void bringToForeground(HWND window, Timeout timeout) {
  HWND root = GetAncestor(window, GA_ROOT);
  waitUntil(
      [&] {
        if (GetForegroundWindow() == root) return true;
        SetForegroundWindow(root);
        return GetForegroundWindow() == root;
      },
      "foreground on " + describeWindow(root),
      [] { return "the foreground window is " + describeWindow(GetForegroundWindow()); }, timeout);
}

}  // namespace zvtest
