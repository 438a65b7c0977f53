// The help file reader: topics with their ids, titles and text as the viewer shows them,
// and the faults for which it refuses the whole file, naming the file and the line.
#include <gtest/gtest.h>
#include <string>
#include "app_process.h"
#include "help_file.h"
#include "temp_folder.h"

namespace {

// A case's text written to a file in the folder, and read back.
struct LoadedCase {
  // The full path is kept because every expected problem text quotes it.
  std::wstring path;
  HelpFile file;
  // What load returned; kept rather than asserted here, so that the fault cases can use the same
  // helper.
  bool loaded = false;
};

// Every case is written under the one name case.help, so within a folder the cases must run one
// after another, each replacing the text before it.
LoadedCase loadCase(const TempFolder& folder, const char* text) {
  LoadedCase loaded;
  loaded.path = folder.file(L"case.help");
  writeFile(loaded.path, text);
  loaded.loaded = loaded.file.load(loaded.path);
  return loaded;
}

// A text the reader must accept, and what one lookup in it must give. The id is the key passed to
// find and may differ in case from the file's spelling, as arraydialog does from ArrayDialog.
struct ReadCase {
  const char* label;
  const char* file;
  const wchar_t* id;
  const wchar_t* title;
  const wchar_t* text;
};

// Expected texts break lines with CR LF even where the file has a bare LF: one break before a list
// item, two between paragraphs however many blank lines part them. So "- one", "more of one", "-
// two", a blank line and "After." become "- one more of one", "- two", an empty line and "After.".
const ReadCase kReads[] = {
    {"following lines make one paragraph", "topic: A\ntitle: First\nOne line\n  and the next.\n",
     L"A", L"First", L"One line and the next."},
    {"blank lines start the next paragraph", "topic: A\ntitle: T\n\nOne.\n\n\nTwo.\n\n", L"A", L"T",
     L"One.\r\n\r\nTwo."},
    {"list items on lines of their own",
     "topic: A\ntitle: T\nPick:\n- one\nmore of one\n- two\n\nAfter.\n", L"A", L"T",
     L"Pick:\r\n- one more of one\r\n- two\r\n\r\nAfter."},
    {"several ids name one topic, without case", "topic: A ArrayDialog\ntitle: T\nText.\n",
     L"arraydialog", L"T", L"Text."},
    {"comments and CR LF line ends",
     "; head\r\n\r\ntopic: A\r\n; note\r\ntitle:  Spaced  \r\nText.\r\n; end\r\n", L"A", L"Spaced",
     L"Text."},
    {"the topic ends at the next one", "topic: A\ntitle: T\nFirst.\ntopic: B\ntitle: U\nSecond.\n",
     L"B", L"U", L"Second."},
    {"UTF-8 with its mark", "\xEF\xBB\xBFtopic: A\ntitle: Caf\xC3\xA9\nText.\n", L"A", L"Caf\u00E9",
     L"Text."},
};

TEST(HelpFileRead, TopicsComeWithTheirTitleAndText) {
  const TempFolder folder(L"zvcad_help_file");
  for (const ReadCase& c : kReads) {
    SCOPED_TRACE(c.label);
    const LoadedCase read = loadCase(folder, c.file);
    ASSERT_TRUE(read.loaded) << narrow(read.file.problem());
    EXPECT_TRUE(read.file.problem().empty());
    const HelpTopic* topic = read.file.find(c.id);
    // Fatal, since the checks below dereference the topic; it ends the whole test, so later cases
    // do not run.
    ASSERT_NE(topic, nullptr);
    EXPECT_EQ(topic->title, c.title);
    EXPECT_EQ(topic->text, c.text);
    EXPECT_EQ(read.file.find(L"ARRY_1"), nullptr) << "a topic the file does not have";
  }
}

// A text the reader must refuse. The fault leaves out the quoted file name before it and the
// closing full stop, which the test adds.
struct FaultCase {
  const char* label;
  const char* file;
  const wchar_t* fault;  // what the problem says after the file's name
};

const FaultCase kFaults[] = {
    {"text before the first topic", "Stray text.\ntopic: A\ntitle: T\nText.\n",
     L"has text outside a topic at line 1"},
    {"a topic without an id", "topic: A\ntitle: T\nText.\ntopic:\n",
     L"has a topic without an id at line 4"},
    {"no title line", "topic: A\nText.\n", L"lacks the title of the topic A at line 2"},
    {"an empty title", "topic: A\ntitle:  \nText.\n", L"lacks the title of the topic A at line 2"},
    {"the file ends before the title", "topic: A\ntitle: T\nText.\ntopic: B\n",
     L"lacks the title of the topic B at its end"},
    {"a topic without text", "topic: A\ntitle: T\n\n; nothing\ntopic: B\ntitle: U\nText.\n",
     L"has no text for the topic A (line 1)"},
    {"an id given twice, in another case",
     "topic: A\ntitle: T\nText.\n\ntopic: a\ntitle: U\nMore.\n",
     L"names the topic a twice (line 5)"},
    {"an id given twice on one line", "topic: A B A\ntitle: T\nText.\n",
     L"names the topic A twice (line 1)"},
    {"no topics at all", "; only a comment\n\n", L"holds no topics"},
};

TEST(HelpFileRead, AFaultRefusesTheWholeFileAndSaysWhere) {
  const TempFolder folder(L"zvcad_help_file");
  for (const FaultCase& c : kFaults) {
    SCOPED_TRACE(c.label);
    const LoadedCase read = loadCase(folder, c.file);
    EXPECT_FALSE(read.loaded);
    EXPECT_EQ(narrow(read.file.problem()),
              narrow(L"The help file \"" + read.path + L"\" " + c.fault + L"."));
    EXPECT_EQ(read.file.size(), 0u) << "no topic of a refused file is shown";
  }
}

TEST(HelpFileRead, AMissingOrUnreadableFileIsReported) {
  const TempFolder folder(L"zvcad_help_file");
  const std::wstring good = folder.file(L"good.help");
  writeFile(good, "topic: A\ntitle: T\nText.\n");
  HelpFile file;
  // This load must succeed first: only then does the failed find of A further down prove that a
  // failed load drops the earlier topics.
  ASSERT_TRUE(file.load(good));

  const std::wstring missing = folder.file(L"missing.help");
  EXPECT_FALSE(file.load(missing));
  EXPECT_EQ(narrow(file.problem()), narrow(L"The help file \"" + missing + L"\" is missing."));
  EXPECT_EQ(file.find(L"A"), nullptr) << "the topics of the file read before are gone";

  // A folder where the file should be cannot be read as one.
  EXPECT_FALSE(file.load(folder.path()));
  // Searching backwards from position 0 can match only at the start, so this checks a prefix and
  // leaves the error number open.
  EXPECT_EQ(file.problem().rfind(
                L"The help file \"" + folder.path() + L"\" cannot be read (Windows error ", 0),
            0u)
      << narrow(file.problem());
}

}  // namespace
