// The help viewer in the test's own process: zvedHelp shows a topic of the shipped help
// file with its title and text; a missing or broken file, a named file that is only in the
// current folder, or a missing topic is reported once on the command line, the viewer says
// so and zvedHelp fails.
#include <gtest/gtest.h>
#include <string>
#include "app_process.h"
#include "help_file.h"
#include "help_viewer.h"
#include "temp_folder.h"
#include "zvcore_host.h"
#include "zvcore_result.h"

namespace {

std::wstring windowText(HWND window) {
  wchar_t text[4096] = L"";
  GetWindowTextW(window, text, 4096);
  return text;
}

size_t occurrences(const std::wstring& text, const std::wstring& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::wstring::npos;
       at = text.find(part, at + part.size()))
    ++count;
  return count;
}

// Makes a folder the current one for its lifetime.
class CurrentFolder {
 public:
  explicit CurrentFolder(const std::wstring& folder) {
    GetCurrentDirectoryW(MAX_PATH, previous_);
    EXPECT_TRUE(SetCurrentDirectoryW(folder.c_str()));
  }
  ~CurrentFolder() { SetCurrentDirectoryW(previous_); }
  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;

 private:
  wchar_t previous_[MAX_PATH] = L"";
};

class HelpViewer : public testing::Test {
 protected:
  void SetUp() override {
    zvcoreResetHost();
    installHelpViewer();
  }
  void TearDown() override {
    if (HWND shown = viewer()) DestroyWindow(shown);
    zvcoreResetHost();
  }
  static HWND viewer() { return FindWindowW(kHelpViewerClass, nullptr); }
  static std::wstring shippedFile() { return binFolder() + L"\\" + kApplicationHelpFile; }
};

TEST_F(HelpViewer, ShowsTheTopicOfTheShippedFileWithItsTitleAndText) {
  HelpFile shipped;
  ASSERT_TRUE(shipped.load(shippedFile())) << narrow(shipped.problem());
  const HelpTopic* rows = shipped.find(L"ARRY_1037");
  ASSERT_NE(rows, nullptr);
  ASSERT_EQ(rows->title, L"Rows");

  EXPECT_EQ(zvedHelp(nullptr, L"ARRY_1037", 0), ZV_NORMAL);
  HWND shown = viewer();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(IsWindowVisible(shown));
  EXPECT_EQ(windowText(shown), L"Rows - zvcad Help");
  EXPECT_EQ(windowText(GetDlgItem(shown, kHelpViewerTitleId)), L"Rows");
  EXPECT_EQ(windowText(GetDlgItem(shown, kHelpViewerTextId)), rows->text);
  EXPECT_EQ(zvcoreCommandLineText(), L"") << "nothing to report";
}

TEST_F(HelpViewer, AViewerClosedByTheUserOpensAgain) {
  ASSERT_EQ(zvedHelp(nullptr, L"ARRAYCLASSIC", 0), ZV_NORMAL);
  HWND first = viewer();
  ASSERT_NE(first, nullptr);
  SendMessageW(first, WM_CLOSE, 0, 0);
  ASSERT_FALSE(IsWindow(first));
  EXPECT_EQ(zvedHelp(nullptr, L"ARRY_1088", 0), ZV_NORMAL);
  HWND again = viewer();
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(IsWindowVisible(again));
  EXPECT_EQ(windowText(GetDlgItem(again, kHelpViewerTitleId)), L"Center point X");
}

struct ProblemCase {
  const char* label;
  std::wstring helpFile;  // as the caller names it; empty: the application's
  std::wstring topic;
  std::wstring report;  // the line on the command line
  std::wstring title;   // what the viewer's title line says
};

TEST_F(HelpViewer, ProblemsAreReportedAndShownInsteadOfATopic) {
  const TempFolder folder(L"zvcad_help_viewer");
  const std::wstring broken = folder.file(L"broken.help");
  writeFile(broken, "topic: ARRY_1037\nRows without a title line.\n");
  // A valid file in the current folder must not be read for a bare name.
  writeFile(folder.file(L"planted.help"), "topic: ARRY_1037\ntitle: Planted\nNot from here.\n");
  const CurrentFolder current(folder.path());
  const std::wstring application = binFolder();
  const ProblemCase cases[] = {
      {"a topic the file does not have", L"", L"ARRY_9999",
       L"The help file \"" + shippedFile() + L"\" has no topic \"ARRY_9999\".",
       L"Help topic not found"},
      {"a named file the application's folder lacks", L"zvmissing.help", L"ARRY_1037",
       L"The help file \"" + application + L"\\zvmissing.help\" is missing.",
       L"Help is not available"},
      {"a named file only in the current folder", L"planted.help", L"ARRY_1037",
       L"The help file \"" + application + L"\\planted.help\" is missing.",
       L"Help is not available"},
      {"a broken file named by its full path", broken, L"ARRY_1037",
       L"The help file \"" + broken + L"\" lacks the title of the topic ARRY_1037 at line 2.",
       L"Help is not available"},
  };
  for (const ProblemCase& c : cases) {
    SCOPED_TRACE(c.label);
    zvcoreResetHost();
    installHelpViewer();
    EXPECT_EQ(zvedHelp(c.helpFile.empty() ? nullptr : c.helpFile.c_str(), c.topic.c_str(), 0),
              ZV_ERROR);
    const std::wstring commandLine = zvcoreCommandLineText();
    EXPECT_EQ(occurrences(commandLine, c.report), 1u) << narrow(commandLine);
    EXPECT_EQ(commandLine.find(L"no help viewer"), std::wstring::npos)
        << "one report, from the viewer";
    HWND shown = viewer();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(IsWindowVisible(shown));
    EXPECT_EQ(windowText(shown), L"zvcad Help");
    EXPECT_EQ(windowText(GetDlgItem(shown, kHelpViewerTitleId)), c.title);
    EXPECT_EQ(narrow(windowText(GetDlgItem(shown, kHelpViewerTextId))),
              narrow(c.report + L"\r\n\r\nTopic asked for: " + c.topic));
  }
}

}  // namespace
