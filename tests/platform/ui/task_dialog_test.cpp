// Task dialogs from the shipped definitions file: a placeholder filled from the key/value
// pair, real answers through the driver, and clear refusals for keys and files that fail.
#include "host_window.h"
#include "zvcore_host.h"
#include "zvtest/driver.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <optional>

namespace {
namespace fs = std::filesystem;
// Tests KwHostTaskDialog in three ways: dialogs that are shown and answered through the driver,
// definitions that are loaded and read back without being shown, and loads that must fail. For a
// shown dialog the script starts before showDialog, which blocks until the script's click answers
// it. The failing loads start from a reset host, so that the reason can be looked for in the
// command-line text.
const wchar_t kShipped[] = L"/ZvTaskDialogs;component/TaskDialogs.xaml";

// True when some child of window shows exactly text.
bool showsText(HWND window, const std::wstring& text) {
  struct Search {
    const std::wstring* text;
    bool found;
  } search{&text, false};
  // The callback captures nothing and gets the search through its LPARAM. Returning FALSE stops
  // the enumeration, so the search ends at the first match.
  EnumChildWindows(
      window,
      [](HWND child, LPARAM data) -> BOOL {
        auto* s = (Search*)data;
        if (zvtest::windowText(child) == *s->text) s->found = true;
        return !s->found;
      },
      (LPARAM)&search);
  return search.found;
}

struct Answer {
  const char* label;
  const wchar_t* key;
  const wchar_t* shownText;
  int button;
};

class ShippedTaskDialog : public testing::TestWithParam<Answer> {};

TEST_P(ShippedTaskDialog, ShowsTheDefinitionAndAnswersTheButtonPressed) {
  TestMainWindow main;
  KwHostTaskDialog dialog;
  KwHostTaskDialogKeyValue pair = {L"count", L"250000"};
  // The last argument switches the filling of placeholders on. The pair is passed in all cases,
  // though only the object limit text is expected to show its value.
  ASSERT_TRUE(dialog.loadFromFile(kShipped, GetParam().key, &pair, 1));
  bool textShown = false;
  zvtest::Driver driver;
  driver.start([&] {
    HWND window = zvtest::waitForWindow(zvtest::WindowQuery().caption(L"Array"));
    zvtest::bringToForeground(window);
    driver.waitIdle();
    textShown = showsText(window, GetParam().shownText);
    // The id that finds the button is also the answer it gives: a click on control IDNO must make
    // showDialog return IDNO.
    zvtest::click(zvtest::waitForControl(window, GetParam().button));
  });
  int answer = dialog.showDialog(main.handle());
  driver.finish();
  EXPECT_TRUE(textShown) << "the dialog does not show the definition's text";
  EXPECT_EQ(answer, GetParam().button);
}

// The first two cases share one definition and differ only in the button pressed. The third shows
// {count} replaced by 250000.
INSTANTIATE_TEST_SUITE_P(Definitions, ShippedTaskDialog,
                         testing::Values(Answer{"SaveChangesNo", L"ArrayEditSaveChanges",
                                                L"Save changes to the array?", IDNO},
                                         Answer{"SaveChangesCancel", L"ArrayEditSaveChanges",
                                                L"Save changes to the array?", IDCANCEL},
                                         Answer{"ObjectLimitWithPair", L"ArrayObjectLimit",
                                                L"The array would create 250000 objects.", IDOK}),
                         [](const testing::TestParamInfo<Answer>& info) {
                           return std::string(info.param.label);
                         });

TEST(TaskDialogLoad, PairFillsOnlyWithTheFlagAndTheDefinitionIsRead) {
  KwHostTaskDialog dialog;
  KwHostTaskDialogKeyValue pair = {L"count", L"7"};
  // The pair is supplied but the flag is 0, so {count} must stay in the text as written.
  ASSERT_TRUE(dialog.loadFromFile(kShipped, L"ArrayObjectLimit", &pair, 0));
  EXPECT_EQ(dialog.content().mainInstruction, L"The array would create {count} objects.");
  // The same object is loaded a second time, and its content must now be that of the new key.
  ASSERT_TRUE(dialog.loadFromFile(kShipped, L"ArrayEditSaveChanges", nullptr, 0));
  EXPECT_EQ(dialog.content().icon, L"Warning");
  EXPECT_EQ(dialog.content().commonButtons,
            TDCBF_YES_BUTTON | TDCBF_NO_BUTTON | TDCBF_CANCEL_BUTTON);
  EXPECT_EQ(dialog.content().defaultButton, IDYES);
}

struct Refusal {
  const char* label;
  std::wstring packPath;  // or, with fileText, the name of a temporary file
  const wchar_t* key;
  std::wstring said;               // part of the command-line report
  const char* fileText = nullptr;  // the definitions written to that file for the test
};

// A definitions file of the test's own in the temporary folder, gone with the test.
class TemporaryFile {
 public:
  TemporaryFile(const std::wstring& name, const char* text)
      : path_(fs::temp_directory_path() / name) {
    // The unnamed stream is closed at the end of this statement, so the text is in the file before
    // a test opens it. Binary mode keeps the bytes as given.
    std::ofstream(path_, std::ios::binary) << text;
  }
  ~TemporaryFile() {
    std::error_code ignored;
    // This overload reports failure through the error code instead of throwing, which matters in a
    // destructor: an exception leaving it would end the program.
    fs::remove(path_, ignored);
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  std::wstring path() const { return path_.wstring(); }

 private:
  fs::path path_;
};

class TaskDialogRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(TaskDialogRefusal, ReturnsFalseAndSaysWhyOnTheCommandLine) {
  InitZvUiDLL();
  zvcoreResetHost();
  // Filled only for cases that bring their own text, and alive until the test ends, so the file is
  // still there during the load.
  std::optional<TemporaryFile> file;
  if (GetParam().fileText) file.emplace(GetParam().packPath, GetParam().fileText);
  // With file text, packPath is a bare file name and the full path comes from the temporary file.
  // Otherwise it is passed on unchanged.
  const std::wstring packPath = file ? file->path() : GetParam().packPath;
  KwHostTaskDialog dialog;
  EXPECT_FALSE(dialog.loadFromFile(packPath.c_str(), GetParam().key, nullptr, 0));
  EXPECT_FALSE(dialog.isLoaded());
  std::wstring commandLine = zvcoreCommandLineText();
  EXPECT_NE(commandLine.find(GetParam().said), std::wstring::npos)
      << "command line: " << fs::path(commandLine).string();
  EXPECT_EQ(dialog.showDialog(nullptr), -1) << "nothing loaded, nothing shown";
}

// The two cases with file text fail at different stages: the first text breaks off inside a tag,
// while the second is well-formed and fails on the button name Maybe. The last case names a
// definitions file but climbs out of the folder with "..", and must be refused for that reason.
INSTANTIATE_TEST_SUITE_P(
    Failures, TaskDialogRefusal,
    testing::Values(
        Refusal{"MissingKey", kShipped, L"NoSuchDialog", L"has no task dialog \"NoSuchDialog\""},
        Refusal{"MissingFile", L"/ZvTaskDialogs;component/NoSuchFile.xaml", L"ArrayEditSaveChanges",
                L"cannot open"},
        Refusal{"Malformed", L"zvui_malformed.xaml", L"A", L"not well-formed",
                "<ResourceDictionary><TaskDialog Key=\"A\""},
        Refusal{"UnknownButton", L"zvui_badbutton.xaml", L"A", L"unknown common button",
                "<ResourceDictionary><TaskDialog Key=\"A\" CommonButtons=\"Maybe\"/>"
                "</ResourceDictionary>"},
        Refusal{"OutsideTheApplicationFolder", L"/ZvTaskDialogs;component/../TaskDialogs.xaml",
                L"ArrayEditSaveChanges", L"outside the application's folder"}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.label); });
}  // namespace
