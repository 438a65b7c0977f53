// The shared prompt loop.
#include "prompt_loop.h"

namespace zvcore {

namespace {

bool isEmptyResponse(const ZvInputEvent& event) {
  return event.kind == ZvInputEvent::RightClick ||
         (event.kind == ZvInputEvent::Line && event.text.empty());
}

}  // namespace

int askUntilAnswered(PromptReader& reader, bool emptyIsNone, const Interpreter& interpret) {
  for (;;) {
    const std::optional<ZvInputEvent> event = reader.read();
    if (!event) return ZV_ERROR;
    if (event->kind == ZvInputEvent::Escape) return ZV_CANCEL;
    // Keywords are tried before the interpreter, so a matching word is not refused as an invalid
    // value.
    if (reader.hasKeywords() && reader.matchKeyword(*event)) return ZV_KEYWORD;
    Outcome outcome;
    // Without emptyIsNone, an empty response goes to the interpreter like any other.
    if (emptyIsNone && isEmptyResponse(*event)) {
      outcome = reader.allows(ZV_INIT_NONULL) ? Outcome{ZV_NONE, L""}
                                              : Outcome::refused(L"A response is required.");
    } else {
      outcome = interpret(*event);
    }
    // An empty refusal text marks the answer as accepted; otherwise the prompt repeats for as long
    // as refuse() returns true.
    if (outcome.refusal.empty()) return outcome.code;
    if (!reader.refuse(*event, outcome.refusal)) return ZV_ERROR;
  }
}

// An empty result means that the sign is accepted. Zero is tested by itself, so -0.0 counts as
// zero and not as negative.
std::wstring signRefusal(const PromptReader& reader, double value) {
  if (value == 0.0 && !reader.allows(ZV_INIT_NOZERO)) return L"The value must not be zero.";
  if (value < 0.0 && !reader.allows(ZV_INIT_NONEG)) return L"The value must not be negative.";
  return L"";
}

}  // namespace zvcore
