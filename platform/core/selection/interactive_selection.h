// Selecting objects at the "Select objects: " prompt: picks, windows, crossings, the
// typed ALL, L, W, C and P responses and sets handed in by zvedCommandS, until an
// empty response.
#pragma once
#include <string>
#include <vector>
#include "selection_sets.h"
#include "zvcore_input.h"

namespace zvcore {

class InteractiveSelection {
 public:
  // ZV_NORMAL with the entities selected (perhaps none), ZV_CANCEL on Escape, ZV_ERROR
  // when a response from an argument list was refused (the command ends).
  int run();
  const EntityList& selected() const { return selected_; }

 private:
  enum class Step { More, Done, Cancelled, Failed };
  // What one response did; a refusal asks again (or ends the command).
  struct Reply {
    Step step = Step::More;
    std::wstring refusal;
  };

  Reply respond(const ZvInputEvent& event);
  Reply respondToText(const std::wstring& text);
  Reply addSet(const long long* set);
  // A pick on an entity selects it; a pick beside every entity opens a window whose
  // direction decides window (rightward) or crossing (leftward).
  Reply pickAt(const double point[3]);
  // "W" or "C" with both corners typed on the same line, or asked for.
  Reply windowTyped(const std::vector<std::wstring>& words, bool crossing);
  Reply selectInWindow(const double first[3], const double second[3], bool crossing);
  Reply add(const EntityList& found);

  EntityList selected_;
};

}  // namespace zvcore
