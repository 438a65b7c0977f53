// Prompts answered with numbers, keywords and text.
#include <cwchar>
#include "prompt_loop.h"
#include "value_text.h"

namespace {

using zvcore::Outcome;

// Reads one value per call. Each zvedGet function builds a PromptReader, which takes over what
// zvedInitGet left pending, and gives askUntilAnswered a check that accepts or refuses a response.
// Numbers and text wait in a local variable, so the caller's result stays untouched unless the
// prompt ends in success.
bool isText(const ZvInputEvent& event) {
  return event.kind == ZvInputEvent::Line || event.kind == ZvInputEvent::Key;
}

}  // namespace

int zvedGetReal(const wchar_t* prompt, double* result) {
  zvcore::PromptReader reader(prompt);
  double value = 0.0;
  const int code = zvcore::askUntilAnswered(reader, true, [&](const ZvInputEvent& event) {
    if (!isText(event) || !zvcore::parseReal(event.text, value)) {
      return Outcome::refused(L"Requires a numeric value.");
    }
    const std::wstring sign = zvcore::signRefusal(reader, value);
    return sign.empty() ? Outcome{} : Outcome::refused(sign);
  });
  if (code == ZV_NORMAL && result) *result = value;
  return code;
}

int zvedGetInt(const wchar_t* prompt, int* result) {
  zvcore::PromptReader reader(prompt);
  long long value = 0;
  const int code = zvcore::askUntilAnswered(reader, true, [&](const ZvInputEvent& event) {
    // The wide type keeps an entry such as 40000 whole until the range check refuses it.
    if (!isText(event) || !zvcore::parseInteger(event.text, value) || value < -32768 ||
        value > 32767) {
      return Outcome::refused(L"Requires an integer between -32768 and 32767.");
    }
    const std::wstring sign = zvcore::signRefusal(reader, static_cast<double>(value));
    return sign.empty() ? Outcome{} : Outcome::refused(sign);
  });
  if (code == ZV_NORMAL && result) *result = static_cast<int>(value);
  return code;
}

int zvedGetKword(const wchar_t* prompt, wchar_t* result) {
  zvcore::PromptReader reader(prompt);
  // The check refuses whatever reaches it, so only the loop's ZV_KEYWORD code counts as an answer.
  const int code = zvcore::askUntilAnswered(reader, true, [](const ZvInputEvent&) {
    return Outcome::refused(L"Invalid option keyword.");
  });
  if (code != ZV_KEYWORD) return code;
  // zvedGetInput writes 133 characters, padding included, so result needs that much room.
  if (result) zvedGetInput(result);
  return ZV_NORMAL;
}

int zvedGetString(const wchar_t* prompt, wchar_t* result, int resultSize) {
  if (!result || resultSize <= 0) return ZV_ERROR;
  zvcore::PromptReader reader(prompt, ZvInputRequest::WholeLine, true);
  std::wstring text;
  const int code = zvcore::askUntilAnswered(reader, false, [&](const ZvInputEvent& event) {
    // A right click is accepted with text still empty, which gives the caller an empty string.
    if (event.kind == ZvInputEvent::RightClick) return Outcome{};
    if (!isText(event)) return Outcome::refused(L"Requires text.");
    // resultSize counts the terminator: with 5, four characters fit and five are refused, which
    // keeps the wcscpy below within the buffer.
    if (static_cast<int>(event.text.size()) >= resultSize)
      return Outcome::refused(L"The text is too long.");
    text = event.text;
    return Outcome{};
  });
  if (code == ZV_NORMAL) wcscpy(result, text.c_str());
  return code;
}
