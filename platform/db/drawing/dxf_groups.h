// The group-code / value pairs of a DXF text file, each with its line number.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace zvdb::dxf {

struct Group {
  int code = 0;
  std::string_view value;  // without the line end; points into the file's text
  size_t line = 0;         // of the code; the value is on the next line
};

// Whether the text starts with the UTF-8 mark (EF BB BF) that some programs write.
bool startsWithUtf8Mark(const std::string& text);

// Splits text into groups, after the UTF-8 mark when there is one. False, with a message naming the
// line, when a code is not a number or a value is missing.
bool splitGroups(const std::string& text, std::vector<Group>& groups, std::wstring& error);

// "line 12: " and the message.
std::wstring lineMessage(size_t line, const std::wstring& message);

}  // namespace zvdb::dxf
