// String table of ZvArrayRes.dll: every string the module loads, with its placeholders.
#include "resource_library.h"
#include "resource_ids.h"
#include <gtest/gtest.h>
#include <string>

namespace {

// Picks the case of the switch in the table test. That switch has no default, so a new enumerator
// without its own case gets just the checks made before it.
enum class Shape { Name, Word, Sentence, Prompt, Label };

struct ExpectedString {
  int id;
  const wchar_t* conversions;  // the conversion letters in order: L"dd", L"ss", L""
  Shape shape;
};

// Each row becomes one test of its own. An empty conversions string is a check too: the text may
// then hold no placeholder, and a literal percent sign must be doubled.
const ExpectedString kStrings[] = {
    {IDS_COMMAND_LOCAL_NAME, L"", Shape::Name},
    {IDS_SELECTION_COUNT, L"d", Shape::Label},
    {IDS_METHOD_COUNT_AND_FILL, L"", Shape::Label},
    {IDS_METHOD_COUNT_AND_ITEM_ANGLE, L"", Shape::Label},
    {IDS_METHOD_FILL_AND_ITEM_ANGLE, L"", Shape::Label},
    {IDS_PROMPT_BASE_POINT, L"", Shape::Prompt},
    {IDS_PROMPT_CENTER, L"", Shape::Prompt},
    {IDS_PROMPT_FILL_ANGLE, L"", Shape::Prompt},
    {IDS_PROMPT_ITEM_ANGLE, L"", Shape::Prompt},
    {IDS_ITEM_ANGLE_NOT_POSITIVE, L"", Shape::Sentence},
    {IDS_BAD_CENTER, L"", Shape::Sentence},
    {IDS_BAD_BASE_POINT, L"", Shape::Sentence},
    {IDS_BAD_FILL_ANGLE, L"", Shape::Sentence},
    {IDS_BAD_ITEM_ANGLE, L"", Shape::Sentence},
    {IDS_ONE_ITEM_ITEM_ANGLE, L"", Shape::Sentence},
    {IDS_ONE_ITEM_FILL_ANGLE, L"", Shape::Sentence},
    {IDS_TOO_MANY, L"dd", Shape::Sentence},
    {IDS_ANGLE_DIRECTION_NOTE, L"ss", Shape::Sentence},
    {IDS_COUNTERCLOCKWISE, L"", Shape::Word},
    {IDS_CLOCKWISE, L"", Shape::Word},
    {IDS_LOCKED_LAYER_OBJECTS, L"dd", Shape::Sentence},
    {IDS_COUNT_OUT_OF_RANGE, L"dd", Shape::Sentence},
    {IDS_PROMPT_ARRAY_ANGLE, L"", Shape::Prompt},
    {IDS_PROMPT_COLUMN_FIRST_POINT, L"", Shape::Prompt},
    {IDS_PROMPT_ROW_FIRST_POINT, L"", Shape::Prompt},
    {IDS_PROMPT_CELL_FIRST_CORNER, L"", Shape::Prompt},
    {IDS_PROMPT_CELL_OTHER_CORNER, L"", Shape::Prompt},
    {IDS_BAD_ROW_OFFSET, L"", Shape::Sentence},
    {IDS_BAD_COLUMN_OFFSET, L"", Shape::Sentence},
    {IDS_BAD_ARRAY_ANGLE, L"", Shape::Sentence},
    {IDS_ONE_BY_ONE, L"", Shape::Sentence},
    {IDS_HELP_TOPIC, L"", Shape::Name},
    {IDS_PROMPT_SECOND_POINT, L"", Shape::Prompt},
    {IDS_PROMPT_ACCEPT_PREVIEW, L"", Shape::Prompt},
};

// Has to stay in the namespace of ExpectedString, where GoogleTest finds it by argument-dependent
// lookup; without it a failure would print the raw bytes of the row.
void PrintTo(const ExpectedString& expected, std::ostream* out) {
  *out << "string " << expected.id;
}

// The conversion letters of a printf format in order; "?" for a conversion it cannot read.
std::wstring Conversions(const std::wstring& format) {
  std::wstring letters;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != L'%') continue;
    size_t j = i + 1;
    // A doubled percent prints one percent sign and takes no argument. Moving i to the second one
    // keeps it from starting a conversion: "50%% of %d" gives "d".
    if (j < format.size() && format[j] == L'%') {
      i = j;
      continue;
    }
    while (j < format.size() && wcschr(L"-+ #0123456789.hlI", format[j])) ++j;
    // Flags, width, precision and size prefixes are skipped by now, so "%-5ld" gives "d". A "*" is
    // not among the skipped characters and gives "?", as does a percent at the end of the text.
    letters += (j < format.size() && wcschr(L"diuxXfeEgGcsS", format[j])) ? format[j] : L'?';
    i = j;
  }
  return letters;
}

class StringTable : public testing::TestWithParam<ExpectedString> {
 protected:
  // A fatal failure here makes GoogleTest skip the test body, so no string is looked up through a
  // null module handle.
  void SetUp() override { ASSERT_NE(ResourceLibrary(), nullptr) << "ZvArrayRes.dll not loaded"; }
};

TEST_P(StringTable, ExistsWithItsPlaceholdersAndShape) {
  const ExpectedString& expected = GetParam();
  std::wstring text = LoadLibraryString(expected.id);
  // Fatal, because front() and back() below are undefined on an empty string.
  ASSERT_FALSE(text.empty()) << "string " << expected.id << " is missing";
  // Compares number, kind and order at once: a text that lost one of two numbers gives "d" against
  // "dd" and fails.
  EXPECT_EQ(Conversions(text), expected.conversions) << "string " << expected.id;
  EXPECT_EQ(text.find(L"  "), std::wstring::npos) << "double space in " << expected.id;
  EXPECT_FALSE(iswspace(text.front()) || iswspace(text.back())) << "string " << expected.id;
  switch (expected.shape) {
    case Shape::Name:
      EXPECT_EQ(text.find_first_not_of(L"ABCDEFGHIJKLMNOPQRSTUVWXYZ_"), std::wstring::npos)
          << "string " << expected.id << " is not a command-style name";
      break;
    case Shape::Word:
      EXPECT_EQ(text.find_first_not_of(L"abcdefghijklmnopqrstuvwxyz-"), std::wstring::npos)
          << "string " << expected.id << " is not one lower-case word";
      break;
    case Shape::Sentence:
      // A sentence may open with a placeholder, whose first character is the percent sign and not
      // a capital.
      EXPECT_TRUE(iswupper(text.front()) || text.front() == L'%') << "string " << expected.id;
      EXPECT_EQ(text.back(), L'.') << "string " << expected.id;
      break;
    case Shape::Prompt:
      // Host prompts end with a colon; the host adds the space before the answer.
      EXPECT_TRUE(iswupper(text.front())) << "string " << expected.id;
      EXPECT_EQ(text.back(), L':') << "string " << expected.id;
      break;
    case Shape::Label:
      EXPECT_TRUE(iswupper(text.front())) << "string " << expected.id;
      EXPECT_NE(text.back(), L'.') << "string " << expected.id;
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Strings, StringTable, testing::ValuesIn(kStrings),
                         [](const testing::TestParamInfo<ExpectedString>& info) {
                           // The id in the test name points straight at the failing string.
                           // GoogleTest needs unique names, so an id may stand in the table only
                           // once.
                           return "Id" + std::to_string(info.param.id);
                         });

class StringFormatting : public testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(ResourceLibrary(), nullptr) << "ZvArrayRes.dll not loaded"; }

  // Formatted the way the class library formats: the Windows C run-time's wide rules.
  template <typename... Args>
  static std::wstring Format(int id, Args... args) {
    wchar_t out[512];
    // The arguments go through unchecked, so their number and types must match the placeholders
    // that the table lists for this id.
    int length = _snwprintf(out, 512, LoadLibraryString(id).c_str(), args...);
    // A negative length means that the text did not fit; the empty result then fails the callers'
    // searches. Building from the length also works for exactly 512 characters, where no
    // terminator is written.
    return length < 0 ? std::wstring() : std::wstring(out, length);
  }
};

TEST_F(StringFormatting, IntegerFormatsShowTheirNumbersInOrder) {
  struct Case {
    int id;
    int first;
    int second;
  };
  const Case cases[] = {
      {IDS_TOO_MANY, 60000, 50000},
      {IDS_LOCKED_LAYER_OBJECTS, 1, 3},
      {IDS_COUNT_OUT_OF_RANGE, 2, 32767},
  };
  for (const Case& c : cases) {
    std::wstring text = Format(c.id, c.first, c.second);
    size_t first = text.find(std::to_wstring(c.first));
    // Starting after the first match is what checks the order. Were 2 and 32767 swapped, "2" would
    // be found inside "32767", and no whole "32767" would follow it.
    size_t second = text.find(std::to_wstring(c.second), first + 1);
    EXPECT_NE(first, std::wstring::npos) << "string " << c.id << ": " << text;
    EXPECT_NE(second, std::wstring::npos) << "string " << c.id;
  }
  EXPECT_NE(Format(IDS_SELECTION_COUNT, 1234).find(L"1234"), std::wstring::npos);
}

TEST_F(StringFormatting, DirectionNoteTakesBothSensesInEitherOrder) {
  std::wstring ccw = LoadLibraryString(IDS_COUNTERCLOCKWISE);
  std::wstring cw = LoadLibraryString(IDS_CLOCKWISE);
  ASSERT_NE(ccw, cw);
  std::wstring counterFirst = Format(IDS_ANGLE_DIRECTION_NOTE, ccw.c_str(), cw.c_str());
  std::wstring clockFirst = Format(IDS_ANGLE_DIRECTION_NOTE, cw.c_str(), ccw.c_str());
  // "clockwise" is inside "counterclockwise": find the longer word first.
  size_t counterAt = counterFirst.find(ccw);
  ASSERT_NE(counterAt, std::wstring::npos);
  // The search starts past the end of the longer word, so the match cannot be the one inside it.
  EXPECT_NE(counterFirst.find(cw, counterAt + ccw.size()), std::wstring::npos);
  size_t counterLater = clockFirst.find(ccw);
  ASSERT_NE(counterLater, std::wstring::npos);
  // Were the longer word written first, the earliest match of the shorter one would lie inside it,
  // after counterLater, and this would fail. A missing word gives npos, the largest value, and
  // fails as well.
  EXPECT_LT(clockFirst.find(cw), counterLater);
  EXPECT_NE(counterFirst, clockFirst);
}

TEST_F(StringFormatting, CommandLocalNameIsTheEnglishCommandName) {
  EXPECT_EQ(LoadLibraryString(IDS_COMMAND_LOCAL_NAME), L"ARRAYCLASSIC");
}

TEST_F(StringFormatting, MethodNamesAreDistinct) {
  std::wstring a = LoadLibraryString(IDS_METHOD_COUNT_AND_FILL);
  std::wstring b = LoadLibraryString(IDS_METHOD_COUNT_AND_ITEM_ANGLE);
  std::wstring c = LoadLibraryString(IDS_METHOD_FILL_AND_ITEM_ANGLE);
  EXPECT_NE(a, b);
  EXPECT_NE(b, c);
  // The third pair is needed: a and c could still be equal when both differ from b.
  EXPECT_NE(a, c);
}

}  // namespace
