// The loop every prompt runs: read, take Escape, keywords and empty responses, let the
// prompt interpret the rest, and ask again after a refusal.
#pragma once
#include <functional>
#include <string>
#include "prompt_reader.h"

namespace zvcore {

// A prompt's verdict on one response: a result code, or a refusal with its message.
struct Outcome {
  int code = ZV_NORMAL;
  std::wstring refusal;
  static Outcome refused(const std::wstring& message) { return Outcome{ZV_ERROR, message}; }
};

using Interpreter = std::function<Outcome(const ZvInputEvent& event)>;

// emptyIsNone: an empty response (or a right click) answers ZV_NONE, or is refused
// under ZV_INIT_NONULL; otherwise it goes to the interpreter like any line.
int askUntilAnswered(PromptReader& reader, bool emptyIsNone, const Interpreter& interpret);

// The refusal message for a number that ZV_INIT_NOZERO or ZV_INIT_NONEG excludes, or
// an empty text.
std::wstring signRefusal(const PromptReader& reader, double value);

}  // namespace zvcore
