// The command line's text: everything shown, the open prompt, and the listener that the
// application displays and logs it with.
#pragma once
#include <string>

namespace zvcore {

class CommandLine {
 public:
  static CommandLine& instance();

  // Text as it comes; "\r\n" is taken as "\n".
  void write(const std::wstring& text);
  // A message on a line of its own.
  void message(const std::wstring& text);
  // A prompt opening a new line, answered on the same line.
  void prompt(const std::wstring& text);
  // Shows "Command: " unless it is already the open line.
  void showCommandPrompt();

  const std::wstring& text() const { return text_; }
  void clear() { text_.clear(); }

 private:
  void ensureNewLine();
  std::wstring text_;
};

}  // namespace zvcore
