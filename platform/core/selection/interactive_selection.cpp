// The "Select objects: " prompt and its responses.
#include "interactive_selection.h"
#include <algorithm>
#include <limits>
#include "command_line.h"
#include "names.h"
#include "prompt_loop.h"
#include "drawing_entities.h"
#include "outline_geometry.h"
#include "value_text.h"
#include "zvcore_selection.h"

namespace zvcore {

namespace {

// Builds a selection from successive responses. run reads an event, respond sorts it by kind, and
// picks, windows, keywords and ready-made sets end in add, which merges what they found into
// selected_. Each handler returns a Reply: its refusal text is shown through the reader, and its
// step tells run whether to ask again or which code to return. Window corners are asked for by
// nested prompts, whose cancel or failure ends the whole selection.
const wchar_t kInvalidSelection[] =
    L"*Invalid selection*\nExpects a point or Window/Crossing/ALL/Last/Previous";

// A keyword typed whole or by its capitals ("W", "Window").
bool isWord(const std::wstring& typed, const wchar_t* abbreviation, const wchar_t* whole) {
  return sameName(typed, abbreviation) || sameName(typed, whole);
}

// Relative input is measured from the origin, so "@3,4" means the same as "3,4".
bool typedPoint(const std::wstring& text, double point[3]) {
  static const double origin[3] = {0, 0, 0};
  return parsePoint(text, origin, point);
}

// Asks for a window corner: a pick or typed coordinates, taken as given (object
// selection does not snap).
int askCorner(const wchar_t* prompt, double corner[3]) {
  // corner is filled only when the result is ZV_NORMAL; callers must test the code before using
  // it.
  PromptReader reader(prompt);
  return askUntilAnswered(reader, false, [corner](const ZvInputEvent& event) {
    if (event.kind == ZvInputEvent::Point) {
      std::copy(event.point, event.point + 3, corner);
      return Outcome{};
    }
    const bool isText = event.kind == ZvInputEvent::Line || event.kind == ZvInputEvent::Key;
    return isText && typedPoint(event.text, corner) ? Outcome{}
                                                    : Outcome::refused(L"Invalid point.");
  });
}

// Takes opposite corners in any order: 5,1 and 2,4 give a box from 2,1 to 5,4. Z is ignored.
Box boxBetween(const double a[3], const double b[3]) {
  return Box{std::min(a[0], b[0]), std::min(a[1], b[1]), std::max(a[0], b[0]),
             std::max(a[1], b[1])};
}

EntityList lastEntity() {
  // Everything is in scope here, so the last entity is found even when its layer is off or frozen.
  const std::vector<ZvDbObjectId> ids = workingEntityIds(EntityScope::Everything);
  return ids.empty() ? EntityList{} : EntityList{entityNameOf(ids.back())};
}

}  // namespace

int InteractiveSelection::run() {
  PromptReader reader(L"Select objects: ");
  for (;;) {
    const std::optional<ZvInputEvent> event = reader.read();
    if (!event) return ZV_ERROR;
    const Reply reply = respond(*event);
    // refuse returns true when the prompt may be repeated. For an argument it marks the command as
    // refused and returns false, which ends the selection.
    if (!reply.refusal.empty() && !reader.refuse(*event, reply.refusal)) return ZV_ERROR;
    switch (reply.step) {
      case Step::More:
        break;
      case Step::Done:
        return ZV_NORMAL;
      case Step::Cancelled:
        return ZV_CANCEL;
      case Step::Failed:
        return ZV_ERROR;
    }
  }
}

InteractiveSelection::Reply InteractiveSelection::respond(const ZvInputEvent& event) {
  switch (event.kind) {
    case ZvInputEvent::Escape:
      return {Step::Cancelled, L""};
    case ZvInputEvent::RightClick:
      return {Step::Done, L""};
    case ZvInputEvent::Point:
      return pickAt(event.point);
    case ZvInputEvent::SelectionSet:
      return addSet(event.set);
    case ZvInputEvent::Line:
    case ZvInputEvent::Key:
      return respondToText(event.text);
  }
  // Reached by event kinds that have no case above.
  return {Step::More, kInvalidSelection};
}

InteractiveSelection::Reply InteractiveSelection::respondToText(const std::wstring& text) {
  const std::vector<std::wstring> words = splitWords(text);
  // An empty line ends the selection, as a right click does.
  if (words.empty()) return {Step::Done, L""};
  // "_" marks the global form of a response, as argument lists write it.
  const std::wstring word = words.front()[0] == L'_' ? words.front().substr(1) : words.front();
  // ALL has no abbreviation: a lone "A" matches no keyword, is no point either and ends as
  // invalid.
  if (words.size() == 1 && sameName(word, L"ALL"))
    return add(entityNamesOf(workingEntityIds(EntityScope::NotFrozen)));
  if (words.size() == 1 && isWord(word, L"L", L"Last")) return add(lastEntity());
  if (words.size() == 1 && isWord(word, L"P", L"Previous")) {
    return add(existingEntities(SelectionSets::instance().previous()));
  }
  // No word count is tested here because the corners may follow on the same line, as in "W 0,0
  // 5,5"; windowTyped sorts out the forms.
  if (isWord(word, L"W", L"Window")) return windowTyped(words, false);
  if (isWord(word, L"C", L"Crossing")) return windowTyped(words, true);
  double point[3];
  if (words.size() == 1 && typedPoint(word, point)) return pickAt(point);
  return {Step::More, kInvalidSelection};
}

InteractiveSelection::Reply InteractiveSelection::addSet(const long long* set) {
  const EntityList* entities = SelectionSets::instance().find(set);
  if (!entities) return {Step::More, L"*Invalid selection set*"};
  return add(existingEntities(*entities));
}

// Takes the nearest visible entity within the aperture. When none is that close, the point becomes
// the first corner of a window.
InteractiveSelection::Reply InteractiveSelection::pickAt(const double point[3]) {
  const double aperture = zvcorePickAperture();
  const DrawnEntity* nearest = nullptr;
  double nearestDistance = std::numeric_limits<double>::infinity();
  // Kept in a named variable because nearest points into it after the loop.
  const std::vector<DrawnEntity> entities = workingEntities(EntityScope::Visible);
  for (const DrawnEntity& entity : entities) {
    const double distance = distanceTo(entity.outline, point[0], point[1]);
    // With an aperture of 0.1, entities at 0.08 and 0.05 leave the second as nearest. The strict
    // comparison lets the earlier one in drawing order win a tie.
    if (distance <= aperture && distance < nearestDistance) {
      nearest = &entity;
      nearestDistance = distance;
    }
  }
  if (nearest) return add({entityNameOf(nearest->id)});
  double second[3];
  const int code = askCorner(L"Specify opposite corner: ", second);
  if (code == ZV_CANCEL) return {Step::Cancelled, L""};
  if (code != ZV_NORMAL) return {Step::Failed, L""};
  // The direction chooses the kind: from x 10 to x 4 is crossing, while from 4 to 10, or with
  // equal x, entities must lie inside.
  return selectInWindow(point, second, second[0] < point[0]);
}

InteractiveSelection::Reply InteractiveSelection::windowTyped(
    const std::vector<std::wstring>& words, bool crossing) {
  double first[3], second[3];
  // Three words carry both corners and one word asks for them; other counts are refused. The
  // keyword alone decides crossing, whatever the order of the corners.
  if (words.size() == 3) {
    if (!typedPoint(words[1], first) || !typedPoint(words[2], second))
      return {Step::More, L"Invalid point."};
    return selectInWindow(first, second, crossing);
  }
  if (words.size() != 1) return {Step::More, kInvalidSelection};
  int code = askCorner(L"Specify first corner: ", first);
  // The second corner is asked for only after a good first one, so code tells how whichever prompt
  // came last ended.
  if (code == ZV_NORMAL) code = askCorner(L"Specify opposite corner: ", second);
  if (code == ZV_CANCEL) return {Step::Cancelled, L""};
  if (code != ZV_NORMAL) return {Step::Failed, L""};
  return selectInWindow(first, second, crossing);
}

InteractiveSelection::Reply InteractiveSelection::selectInWindow(const double first[3],
                                                                 const double second[3],
                                                                 bool crossing) {
  const Box window = boxBetween(first, second);
  EntityList found;
  for (const DrawnEntity& entity : workingEntities(EntityScope::Visible)) {
    const bool taken =
        crossing ? touchesWindow(entity.outline, window) : insideWindow(entity.outline, window);
    if (taken) found.push_back(entityNameOf(entity.id));
  }
  return add(found);
}

// Keeps selected_ free of repeats and in the order of selection. If two of five found are already
// selected, three are appended and the message reads "5 found (2 duplicate)". An empty list still
// reports "0 found".
InteractiveSelection::Reply InteractiveSelection::add(const EntityList& found) {
  size_t duplicates = 0;
  for (const EntityName& name : found) {
    if (std::find(selected_.begin(), selected_.end(), name) != selected_.end()) {
      ++duplicates;
    } else {
      selected_.push_back(name);
    }
  }
  std::wstring report = std::to_wstring(found.size()) + L" found";
  if (duplicates > 0) report += L" (" + std::to_wstring(duplicates) + L" duplicate)";
  CommandLine::instance().message(report);
  return {};
}

}  // namespace zvcore
