// Waits for the user's answer to a prompt while the application keeps running.
#include "zvcore_interactive_input.h"
#include <windows.h>

ZvInputEvent InteractiveInput::next(const ZvInputRequest& request) {
  // Prompts may nest (a command inside a dialog inside a command); keep the outer state.
  const bool outerWaiting = waiting_;
  const ZvInputRequest outerRequest = request_;
  waiting_ = true;
  request_ = request;
  event_.reset();
  waitChanged();
  ZvInputEvent answer;
  answer.kind = ZvInputEvent::Escape;
  MSG message;
  while (!event_) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got <= 0) {
      // The application is ending: pass the quit on to the main loop.
      PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  if (event_) answer = *event_;
  event_.reset();
  waiting_ = outerWaiting;
  request_ = outerRequest;
  waitChanged();
  return answer;
}

void InteractiveInput::waitChanged() {
  if (waitListener_) waitListener_();
}

void InteractiveInput::deliver(const ZvInputEvent& event) {
  if (waiting_ && !event_) event_ = event;
}
