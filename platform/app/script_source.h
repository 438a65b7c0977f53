// A script: lines typed one after the other, as commands at the "Command: " prompt and
// as responses to the prompts of the commands they start.
#pragma once
#include <deque>
#include <string>
#include "zvcore_input.h"

class ScriptSource : public ZvInputSource {
 public:
  // Reads the file (UTF-8, or UTF-16 with its byte-order mark). False when it cannot
  // be read; the problem is reported.
  bool load(const std::wstring& path);

  bool available() const override { return !lines_.empty(); }
  ZvInputEvent next(const ZvInputRequest& request) override;
  std::wstring takeLine();

 private:
  std::deque<std::wstring> lines_;
};
