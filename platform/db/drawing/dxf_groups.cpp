// Splitting DXF text into group-code / value pairs.
#include "dxf_groups.h"
#include "dxf_numbers.h"
#include "dxf_strings.h"

namespace zvdb::dxf {

namespace {

// The next line from at (without "\n" or "\r\n"); at moves past it.
std::string_view nextLine(const std::string& text, size_t& at) {
  // For "0\r\nEOF" the first call gives "0" and moves at to 3; the second finds no line end, gives
  // "EOF" and leaves at at 6, the text's size, which ends the caller's loop.
  size_t end = text.find('\n', at);
  if (end == std::string::npos) end = text.size();
  std::string_view line(text.data() + at, end - at);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  at = end < text.size() ? end + 1 : end;
  return line;
}

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

}  // namespace

bool startsWithUtf8Mark(const std::string& text) { return text.starts_with(kUtf8Mark); }

std::wstring lineMessage(size_t line, const std::wstring& message) {
  return L"line " + std::to_wstring(line) + L": " + message;
}

bool splitGroups(const std::string& text, std::vector<Group>& groups, std::wstring& error) {
  // Left in place, the mark would make the first group code unreadable.
  size_t at = startsWithUtf8Mark(text) ? kUtf8Mark.size() : 0;
  size_t line = 0;
  while (at < text.size()) {
    std::string_view codeText = nextLine(text, at);
    ++line;
    // Blank lines after the last group are harmless.
    if (at >= text.size() && trimmed(codeText).empty()) break;
    long code = 0;
    if (!parseInteger(codeText, code) || code < 0 || code > 1071) {
      error = lineMessage(line, quotedValue(codeText) + L" is not a group code");
      return false;
    }
    // A last value that is empty needs its own line end: "1\n" is refused here, while "1\n\n"
    // gives code 1 with an empty value.
    if (at >= text.size()) {
      error = lineMessage(line, L"group code " + std::to_wstring(code) + L" has no value");
      return false;
    }
    Group group;
    group.code = static_cast<int>(code);
    group.line = line;
    // Kept untrimmed, and valid only as long as text lives unchanged.
    group.value = nextLine(text, at);
    ++line;
    groups.push_back(group);
  }
  return true;
}

}  // namespace zvdb::dxf
