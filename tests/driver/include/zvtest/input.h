// Real keyboard and mouse input through SendInput.
#pragma once

#include <windows.h>

#include <string_view>

#include "zvtest/wait.h"

namespace zvtest {

enum Modifier : unsigned { kNoModifier = 0, kShift = 1, kCtrl = 2, kAlt = 4 };

enum class MouseButton { Left, Right };

// Virtual keys; letters and digits are their upper-case characters ('A', '7'). Keyboard
// input goes to the foreground window: with none, these throw instead of losing the keys.
void keyDown(WORD virtualKey);
void keyUp(WORD virtualKey);
// Presses the modifiers, the key, and releases them in reverse order.
void pressKey(WORD virtualKey, unsigned modifiers = kNoModifier);

// Types each character as a Unicode key event, whatever the keyboard layout. Controls see
// WM_CHAR only; for Tab, Enter and other navigation use pressKey.
void typeText(std::wstring_view text);

// Moves the cursor to a screen point and waits until it is there, and until no thread can
// move it back to an earlier place: the UI thread of a Driver that exists, and the threads
// of other processes whose windows are under the earlier place or the new one.
void moveMouseTo(POINT screen);
void mouseDown(MouseButton button = MouseButton::Left);
void mouseUp(MouseButton button = MouseButton::Left);

POINT centreOf(HWND window);  // screen coordinates of the window rectangle's centre
POINT clientToScreen(HWND window, POINT client);

// Move, press, release.
void clickAt(POINT screen, MouseButton button = MouseButton::Left);
void click(HWND control, MouseButton button = MouseButton::Left);
void clickClient(HWND window, POINT client, MouseButton button = MouseButton::Left);
// Move to the control's centre and press, without releasing.
void pressOn(HWND control, MouseButton button = MouseButton::Left);
// Move to a screen point and release there.
void releaseAt(POINT screen, MouseButton button = MouseButton::Left);

// SetForegroundWindow, then waits until the window (or its top-level ancestor) is the
// foreground window.
void bringToForeground(HWND window, Timeout timeout = kDefaultTimeout);

}  // namespace zvtest
