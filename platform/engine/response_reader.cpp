// Reading and judging raw responses.
#include "response_reader.h"

namespace zvengine {

// Turns raw input events into accepted answers: readJudgedResponse reads an event and passes it to
// the caller's judge, which can use the two helpers to recognise Enter and get typed text.
bool isEmptyResponse(const ZvInputEvent& response) {
  return response.kind == ZvInputEvent::RightClick ||
         (response.kind == ZvInputEvent::Line && response.text.empty());
}

std::wstring responseText(const ZvInputEvent& response) {
  const bool typed = response.kind == ZvInputEvent::Line || response.kind == ZvInputEvent::Key;
  return typed ? response.text : std::wstring();
}

int readJudgedResponse(const wchar_t* prompt, const ResponseJudge& judge) {
  ZvInputRequest request;
  request.prompt = prompt;
  for (;;) {
    const ZvInputEvent response = zvcoreReadInput(request);
    // Tested before judging, so a judge never has to handle Escape.
    if (response.kind == ZvInputEvent::Escape) return ZV_CANCEL;
    const std::wstring refusal = judge(response);
    if (refusal.empty()) return ZV_NORMAL;
    if (!zvcoreRefuseResponse(response, refusal.c_str())) return ZV_ERROR;
  }
}

}  // namespace zvengine
