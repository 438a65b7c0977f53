// Sending a message to a window of any thread without hanging on a stuck one.
#include "send_message.h"

#include "zvtest/driver_error.h"
#include "zvtest/message_recorder.h"
#include "zvtest/wait.h"
#include "zvtest/window_query.h"

namespace zvtest {

LRESULT sendMessageChecked(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL,
                           static_cast<UINT>(kDefaultTimeout.count()), &result)) {
    throw DriverError("no answer to " + messageName(message) + " from " + describeWindow(window));
  }
  return static_cast<LRESULT>(result);
}

}  // namespace zvtest
