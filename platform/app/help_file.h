// The help file the application reads its help topics from: a plain text file of topics,
// each with one or more ids, a title and its text.
#pragma once
#include <map>
#include <string>

// The format, one line at a time (UTF-8 or UTF-16, as text_file.h reads):
//   ; a comment, anywhere
//   topic: ID [ID ...]      starts a topic; several ids name the same topic
//   title: Title            the line right after it
//   text...                 up to the next "topic:" line
// In the text, lines that follow each other make one paragraph, a blank line starts the
// next one, and a line that starts with "- " starts a list item on a line of its own.
struct HelpTopic {
  std::wstring title;
  // As the viewer shows it: paragraphs and list items on lines of their own, CR LF
  // between lines, a blank line between paragraphs.
  std::wstring text;
};

class HelpFile {
 public:
  // Reads the file at this full path. False, with no topics, when it is missing, cannot
  // be read or breaks the format; problem() then says why, naming the file (and the line).
  bool load(const std::wstring& path);
  // The topic with this id (ids are compared without case); null when there is none.
  const HelpTopic* find(const std::wstring& id) const;
  const std::wstring& problem() const { return problem_; }
  size_t size() const { return topics_.size(); }

 private:
  std::map<std::wstring, HelpTopic> topics_;  // by upper-case id
  std::wstring problem_;
};
