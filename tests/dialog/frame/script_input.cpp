// Answers the host's prompts from a list of responses.
#include "script_input.h"

namespace zvtest {

// The host is given the address of this object, so it has to outlive the command it answers.
ScriptInput::ScriptInput(std::vector<ZvInputEvent> responses) : responses_(std::move(responses)) {
  zvcoreSetScriptSource(this);
}

ScriptInput::~ScriptInput() { zvcoreSetScriptSource(nullptr); }

ZvInputEvent ScriptInput::line(std::wstring text) {
  ZvInputEvent event;
  event.kind = ZvInputEvent::Line;
  event.origin = ZvInputEvent::Script;
  event.text = std::move(text);
  return event;
}

ZvInputEvent ScriptInput::escape() {
  ZvInputEvent event;
  event.kind = ZvInputEvent::Escape;
  event.origin = ZvInputEvent::Script;
  return event;
}

// Turns false after the last response; next() doesn't check the range itself, so it relies on this
// being true.
bool ScriptInput::available() const { return given_ < responses_.size(); }

ZvInputEvent ScriptInput::next(const ZvInputRequest& request) {
  // A null prompt is noted as empty text, keeping one entry per call.
  prompts_.push_back(request.prompt ? request.prompt : L"");
  if (before_) before_();
  return responses_[given_++];
}

}  // namespace zvtest
