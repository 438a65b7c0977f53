// Reads the help file's topics (format in help_file.h), refusing the whole file at the
// first line that breaks the format, so that a broken file never shows half a topic.
#include "help_file.h"
#include <windows.h>
#include <vector>
#include "text_file.h"

namespace {

const std::wstring kTopicKey = L"topic:";
const std::wstring kTitleKey = L"title:";
const std::wstring kListItem = L"- ";

// A text shorter than the start is compared whole and differs, so "top" does not match "topic:".
// Case counts: a line with "Topic:" is no key.
bool startsWith(const std::wstring& text, const std::wstring& start) {
  return text.compare(0, start.size(), start) == 0;
}

std::wstring trimmed(const std::wstring& text) {
  const size_t first = text.find_first_not_of(L" \t");
  if (first == std::wstring::npos) return L"";
  // The length runs from the first to the last character that is not blank: for two spaces, "ab"
  // and a space, first is 2 and last is 3, which gives 2.
  return text.substr(first, text.find_last_not_of(L" \t") + 1 - first);
}

std::vector<std::wstring> words(const std::wstring& text) {
  std::vector<std::wstring> found;
  for (size_t at = text.find_first_not_of(L" \t"); at != std::wstring::npos;
       at = text.find_first_not_of(L" \t", at)) {
    const size_t end = text.find_first_of(L" \t", at);
    found.push_back(text.substr(at, end == std::wstring::npos ? std::wstring::npos : end - at));
    // After the last word this is npos, from which the next search also finds npos, and the loop
    // ends.
    at = end;
  }
  return found;
}

std::wstring upperCase(std::wstring text) {
  if (!text.empty()) CharUpperBuffW(text.data(), static_cast<DWORD>(text.size()));
  return text;
}

std::wstring lineText(size_t line) { return L"line " + std::to_wstring(line); }

// A topic's text from its source lines: lines joined into paragraphs, a blank line between
// paragraphs, list items on lines of their own.
class TopicText {
 public:
  // Expects a trimmed line. The open paragraph or list item grows in current_ and moves to text_
  // only when a blank line, a list item or the end closes it.
  void add(const std::wstring& line) {
    if (line.empty()) {
      endLine();
      // Blank lines before any text are forgotten, and several in a row count as one.
      blankPending_ = !text_.empty();
      return;
    }
    // A plain line after an item finds current_ filled and so continues that item.
    if (startsWith(line, kListItem)) endLine();
    if (current_.empty()) {
      // This is the first of two line breaks; endLine() adds the other. Lines "a", blank, "b"
      // become "a", CR LF, CR LF, "b".
      if (blankPending_) text_ += L"\r\n";
      blankPending_ = false;
      current_ = line;
    } else {
      current_ += L" " + line;
    }
  }
  // A blank line still pending here adds nothing, so the text never ends in line breaks.
  std::wstring text() {
    endLine();
    return text_;
  }

 private:
  void endLine() {
    if (current_.empty()) return;
    if (!text_.empty()) text_ += L"\r\n";
    text_ += current_;
    current_.clear();
  }

  std::wstring text_;
  std::wstring current_;
  bool blankPending_ = false;
};

// Walks the lines once; stops at the first fault, which it describes.
class HelpFileParser {
 public:
  explicit HelpFileParser(std::map<std::wstring, HelpTopic>& topics) : topics_(topics) {}

  bool parse(const std::vector<std::wstring>& lines) {
    for (size_t i = 0; i < lines.size(); ++i) {
      if (!takeLine(trimmed(lines[i]), i + 1)) return false;
    }
    // No further "topic:" line follows the last topic, so it is checked and stored here.
    if (!endTopic()) return false;
    if (topics_.empty()) return refuse(L"holds no topics");
    return true;
  }
  const std::wstring& fault() const { return fault_; }

 private:
  bool takeLine(const std::wstring& line, size_t number) {
    // The order of these tests matters: a comment may stand between a topic and its title, and a
    // new topic line reaches endTopic(), which refuses the earlier topic if its title is still
    // awaited.
    if (startsWith(line, L";")) return true;
    if (startsWith(line, kTopicKey)) return startTopic(line.substr(kTopicKey.size()), number);
    if (titlePending_) return takeTitle(line, number);
    if (ids_.empty())
      return line.empty() || refuse(L"has text outside a topic at " + lineText(number));
    text_.add(line);
    return true;
  }

  bool startTopic(const std::wstring& idText, size_t number) {
    // The previous topic is stored first, so that its ids are already in topics_ when the new ones
    // are checked for repeats.
    if (!endTopic()) return false;
    ids_ = words(idText);
    if (ids_.empty()) return refuse(L"has a topic without an id at " + lineText(number));
    for (size_t i = 0; i < ids_.size(); ++i) {
      const std::wstring key = upperCase(ids_[i]);
      bool earlier = topics_.count(key) != 0;
      // Ids of this same line are not in topics_ yet, so they are compared with each other:
      // "topic: Array ARRAY" is refused.
      for (size_t j = 0; j < i; ++j) earlier = earlier || upperCase(ids_[j]) == key;
      if (earlier)
        return refuse(L"names the topic " + ids_[i] + L" twice (" + lineText(number) + L")");
    }
    topicLine_ = number;
    titlePending_ = true;
    return true;
  }

  // A blank line or a bare "title:" also counts as a lacking title.
  bool takeTitle(const std::wstring& line, size_t number) {
    const std::wstring title =
        startsWith(line, kTitleKey) ? trimmed(line.substr(kTitleKey.size())) : L"";
    if (title.empty())
      return refuse(L"lacks the title of the topic " + ids_.front() + L" at " + lineText(number));
    topic_.title = title;
    titlePending_ = false;
    return true;
  }

  bool endTopic() {
    if (ids_.empty()) return true;
    if (titlePending_)
      return refuse(L"lacks the title of the topic " + ids_.front() + L" at its end");
    topic_.text = text_.text();
    if (topic_.text.empty()) {
      return refuse(L"has no text for the topic " + ids_.front() + L" (" + lineText(topicLine_) +
                    L")");
    }
    // Each id gets its own copy of the topic, under the upper-case key that find() looks up.
    for (const std::wstring& id : ids_) topics_[upperCase(id)] = topic_;
    // Empty ids_ mean that no topic is open, so a second call does nothing.
    ids_.clear();
    topic_ = HelpTopic{};
    text_ = TopicText{};
    return true;
  }

  // Returns false so that callers can record the fault and stop in one statement.
  bool refuse(const std::wstring& what) {
    fault_ = what;
    return false;
  }

  // The caller's map, filled topic by topic; after a refusal it still holds the earlier topics,
  // which load() then clears.
  std::map<std::wstring, HelpTopic>& topics_;
  std::vector<std::wstring> ids_;  // of the open topic; empty before the first
  size_t topicLine_ = 0;
  bool titlePending_ = false;
  HelpTopic topic_;
  TopicText text_;
  std::wstring fault_;
};

std::wstring unreadableReason(DWORD error) {
  if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return L"is missing";
  return L"cannot be read (Windows error " + std::to_wstring(error) + L")";
}

}  // namespace

bool HelpFile::load(const std::wstring& path) {
  topics_.clear();
  problem_.clear();
  std::vector<std::wstring> lines;
  std::wstring fault;
  if (!readTextLines(path, lines)) {
    // The error code is read before any other call can replace it.
    fault = unreadableReason(GetLastError());
  } else {
    HelpFileParser parser(topics_);
    if (!parser.parse(lines)) fault = parser.fault();
  }
  if (fault.empty()) return true;
  topics_.clear();
  problem_ = L"The help file \"" + path + L"\" " + fault + L".";
  return false;
}

// The pointer leads into topics_ and is valid only until the next load() or the end of this
// HelpFile.
const HelpTopic* HelpFile::find(const std::wstring& id) const {
  const auto found = topics_.find(upperCase(trimmed(id)));
  return found == topics_.end() ? nullptr : &found->second;
}
