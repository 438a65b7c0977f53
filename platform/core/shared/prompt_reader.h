// What every prompt shares: the conditions set by zvedInitGet, reading an event for the
// prompt, keywords, and refusing a response.
#pragma once
#include <optional>
#include <string>
#include <vector>
#include "zvcore_input.h"

namespace zvcore {

class PromptReader {
 public:
  // Takes over the conditions of the last zvedInitGet, which then no longer apply.
  explicit PromptReader(const wchar_t* prompt,
                        ZvInputRequest::Mode mode = ZvInputRequest::WholeLine,
                        bool spacesAllowed = false);

  // The rubber band the view draws from the base point while the prompt waits; none
  // without a base point.
  void setBand(ZvInputRequest::Band band, const double* basePoint);
  bool allows(int bit) const { return (bits_ & bit) == 0; }
  // The next event; nothing when the running command has already been ended.
  std::optional<ZvInputEvent> read();
  // A line matching a keyword of the zvedInitGet list: remembers it for zvedGetInput.
  bool matchKeyword(const ZvInputEvent& event);
  bool hasKeywords() const { return !keywords_.empty(); }
  // Refuses the response. True: ask again. False: the response came from an argument
  // list, which ends the command; the prompt returns ZV_ERROR.
  bool refuse(const ZvInputEvent& event, const std::wstring& message);

 private:
  ZvInputRequest request_;
  int bits_;
  std::vector<std::wstring> keywords_;
};

// The keyword of the last prompt that answered ZV_KEYWORD.
const std::wstring& lastKeyword();

}  // namespace zvcore
