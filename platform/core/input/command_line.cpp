// The command line's text, kept for tests and handed to the application's listener.
#include "command_line.h"
#include "zvcore_host.h"
#include "zvcore_input.h"

namespace {

ZvCommandLineListener listener = nullptr;
const wchar_t kCommandPrompt[] = L"Command: ";
// The text is kept for reading back; a long session keeps its most recent part.
constexpr size_t kMaxKept = 1u << 20;

std::wstring normalizeLineEnds(const std::wstring& text) {
  std::wstring out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'\r') {
      if (i + 1 < text.size() && text[i + 1] == L'\n') continue;
      out += L'\n';
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

namespace zvcore {

CommandLine& CommandLine::instance() {
  static CommandLine line;
  return line;
}

void CommandLine::write(const std::wstring& text) {
  const std::wstring shown = normalizeLineEnds(text);
  if (shown.empty()) return;
  text_ += shown;
  if (text_.size() > kMaxKept) text_.erase(0, text_.size() - kMaxKept / 2);
  if (listener) listener(shown.c_str());
}

void CommandLine::ensureNewLine() {
  if (!text_.empty() && text_.back() != L'\n') write(L"\n");
}

void CommandLine::message(const std::wstring& text) {
  ensureNewLine();
  write(text + L"\n");
}

void CommandLine::prompt(const std::wstring& text) {
  // An empty prompt answers on the line that zvedPrompt left open.
  if (text.empty()) return;
  ensureNewLine();
  write(text);
}

void CommandLine::showCommandPrompt() {
  const size_t lastEnd = text_.find_last_of(L'\n');
  const size_t lineStart = lastEnd == std::wstring::npos ? 0 : lastEnd + 1;
  if (text_.compare(lineStart, std::wstring::npos, kCommandPrompt) == 0) return;
  prompt(kCommandPrompt);
}

}  // namespace zvcore

std::wstring zvcoreCommandLineText() { return zvcore::CommandLine::instance().text(); }

void zvcoreShowCommandPrompt() { zvcore::CommandLine::instance().showCommandPrompt(); }

void zvcoreSetCommandLineListener(ZvCommandLineListener newListener) { listener = newListener; }

int zvedPrompt(const wchar_t* text) {
  if (text) zvcore::CommandLine::instance().write(text);
  return ZV_NORMAL;
}

void zvcoreReportProblem(const wchar_t* text) {
  zvcore::CommandLine::instance().message(text ? text : L"");
}
