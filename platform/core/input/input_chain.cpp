// Which source answers a prompt (the running command's argument list, the script, the
// user), the prompt and response on the command line, and the run's record of them.
#include <cstdio>
#include "command_line.h"
#include "command_run.h"
#include "value_text.h"
#include "zvcore_input.h"

ZvInputSource::~ZvInputSource() = default;

namespace {

ZvInputSource* interactiveSource = nullptr;
ZvInputSource* scriptSource = nullptr;

ZvInputSource* sourceForNextEvent() {
  const zvcore::CommandRun* run = zvcore::currentRun();
  if (run && run->arguments && run->arguments->available()) return run->arguments;
  if (scriptSource && scriptSource->available()) return scriptSource;
  if (interactiveSource && interactiveSource->available()) return interactiveSource;
  return nullptr;
}

std::wstring responseText(const ZvInputEvent& event) {
  switch (event.kind) {
    case ZvInputEvent::Line:
    case ZvInputEvent::Key:
      return event.text;
    case ZvInputEvent::Point:
      return zvcore::pointText(event.point);
    case ZvInputEvent::Escape:
      return L"*Cancel*";
    case ZvInputEvent::RightClick:
      return L"";
    case ZvInputEvent::SelectionSet: {
      wchar_t buffer[80];
      swprintf(buffer, 80, L"<selection set %lld %lld>", event.set[0], event.set[1]);
      return buffer;
    }
  }
  return L"";
}

}  // namespace

void zvcoreSetInteractiveSource(ZvInputSource* source) { interactiveSource = source; }
void zvcoreSetScriptSource(ZvInputSource* source) { scriptSource = source; }

ZvInputEvent zvcoreReadInput(const ZvInputRequest& request) {
  ZvInputEvent event;
  if (const zvcore::CommandRun* run = zvcore::currentRun(); run && run->refused) {
    event.kind = ZvInputEvent::Escape;
    return event;
  }
  zvcore::CommandLine& commandLine = zvcore::CommandLine::instance();
  ZvInputSource* source = sourceForNextEvent();
  const bool echo = !source || source->echoes();
  if (echo) commandLine.prompt(request.prompt ? request.prompt : L"");
  if (source) {
    event = source->next(request);
  } else {
    // Nobody can answer: the prompt is cancelled rather than waiting forever.
    event.kind = ZvInputEvent::Escape;
  }
  const std::wstring text = responseText(event);
  // A single key answers a prompt that the command showed itself and ends itself.
  if (echo) commandLine.write(request.mode == ZvInputRequest::SingleKey ? text : text + L"\n");
  if (zvcore::CommandRun* run = zvcore::currentRun()) {
    run->responses.push_back(text);
    run->endedOnCancel = event.kind == ZvInputEvent::Escape;
  }
  return event;
}
