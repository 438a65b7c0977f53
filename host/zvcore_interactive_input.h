// The user as a source of input: a prompt waits in a nested message loop until a window of
// the host (the command line, the drawing view) delivers one event.
#pragma once
#include <functional>
#include <optional>
#include "zvcore_input.h"
#include "zvexport.h"

class ZV_CORE_API InteractiveInput : public ZvInputSource {
 public:
  bool available() const override { return accepting_; }
  ZvInputEvent next(const ZvInputRequest& request) override;

  bool waiting() const { return waiting_; }
  const ZvInputRequest& request() const { return request_; }
  // Told when a prompt starts waiting and when its wait ends (the request then is the
  // outer prompt's, if one still waits).
  void setWaitListener(std::function<void()> listener) { waitListener_ = std::move(listener); }
  // Ends the wait with this event; ignored while no prompt waits.
  void deliver(const ZvInputEvent& event);
  // From now on prompts that reach the user are cancelled (a run that must end).
  void stopAccepting() { accepting_ = false; }

 private:
  void waitChanged();

  bool accepting_ = true;
  bool waiting_ = false;
  ZvInputRequest request_;
  std::optional<ZvInputEvent> event_;
  std::function<void()> waitListener_;
};
