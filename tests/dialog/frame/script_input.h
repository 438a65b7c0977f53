// Answers the host's prompts from a list of responses, as a script does, while the Array
// dialog has stepped aside; it notes what each prompt asked and when it was asked.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "zvcore_input.h"

namespace zvtest {

class ScriptInput : public ZvInputSource {
 public:
  // Installs itself as the host's script source until it is destroyed.
  explicit ScriptInput(std::vector<ZvInputEvent> responses);
  ~ScriptInput() override;
  ScriptInput(const ScriptInput&) = delete;
  ScriptInput& operator=(const ScriptInput&) = delete;

  static ZvInputEvent line(std::wstring text);
  static ZvInputEvent escape();

  // Runs on the UI thread just before each response is given.
  void beforeEachResponse(std::function<void()> action) { before_ = std::move(action); }
  const std::vector<std::wstring>& prompts() const { return prompts_; }

  bool available() const override;
  ZvInputEvent next(const ZvInputRequest& request) override;

 private:
  std::vector<ZvInputEvent> responses_;
  size_t given_ = 0;
  std::vector<std::wstring> prompts_;
  std::function<void()> before_;
};

}  // namespace zvtest
