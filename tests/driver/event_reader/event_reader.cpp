// A hook that the driver places in a thread of another process: asked by a sent message,
// it has that thread read the X events that have reached it.
#include <windows.h>

#include "event_reader.h"

extern "C" __declspec(dllexport) LRESULT CALLBACK
    zvtestReadEventsHook(int code, WPARAM sent, LPARAM lParam) {
  const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
  // Wine's X11 driver reads a thread's pending X events whenever the thread asks whether
  // it has messages; a wait of no time asks, even while other messages are queued.
  if (code == HC_ACTION && message->message == RegisterWindowMessageW(kReadEventsMessage))
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 0, QS_ALLINPUT);
  return CallNextHookEx(nullptr, code, sent, lParam);
}
