// Prompts whose answers the host's typed prompts cannot express (a distance or a corner,
// a signed angle, a count with its own range): the response is read as it came and
// judged here, with the host's rules for refusals.
#pragma once
#include <functional>
#include <string>
#include "zvcore_input.h"

namespace zvengine {

// Judges one response: an empty text accepts it, any other text is the refusal message.
using ResponseJudge = std::function<std::wstring(const ZvInputEvent& response)>;

// Reads responses until the judge accepts one (ZV_NORMAL). Escape gives ZV_CANCEL. A
// refused response is asked again when a person or a script gave it; one from an
// argument list ends the command (ZV_ERROR), as the host's own prompts do.
int readJudgedResponse(const wchar_t* prompt, const ResponseJudge& judge);

// Whether the response is Enter: an empty line or a right click.
bool isEmptyResponse(const ZvInputEvent& response);
// The text of a typed response; empty for picks and the like.
std::wstring responseText(const ZvInputEvent& response);

}  // namespace zvengine
