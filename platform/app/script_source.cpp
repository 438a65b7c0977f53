// Reads a script file into lines and hands them out one at a time.
#include "script_source.h"
#include <vector>
#include "text_file.h"
#include "zvcore_host.h"

bool ScriptSource::load(const std::wstring& path) {
  std::vector<std::wstring> lines;
  if (!readTextLines(path, lines)) {
    zvcoreReportProblem((L"The script " + path + L" cannot be opened.").c_str());
    return false;
  }
  lines_.assign(lines.begin(), lines.end());
  return true;
}

std::wstring ScriptSource::takeLine() {
  std::wstring line = lines_.front();
  lines_.pop_front();
  return line;
}

ZvInputEvent ScriptSource::next(const ZvInputRequest&) {
  ZvInputEvent event;
  event.kind = ZvInputEvent::Line;
  event.origin = ZvInputEvent::Script;
  event.text = takeLine();
  return event;
}
