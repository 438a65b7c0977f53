// Sending a message to a window of any thread without hanging on a stuck one.
#pragma once

#include <windows.h>

namespace zvtest {

// SendMessageTimeout with a bound; throws DriverError naming the message when the window's
// thread does not answer.
LRESULT sendMessageChecked(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

}  // namespace zvtest
