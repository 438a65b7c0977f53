// zvcad.exe from the outside, in a folder of its own with test modules: the start-up
// file, options it does not understand, and runs that must end by themselves.
#include <gtest/gtest.h>
#include <memory>
#include "app_process.h"

namespace {

// Starts the program as a process of its own with a set of options and judges it by the log text
// that comes back. The fixture's tests share one folder, made before the first and deleted after
// the last, and write their script into it anew. The final test reads the executable's exports
// instead of running it.
class AppRun : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ =
        std::make_unique<TempFolder>(makeAppFolder(L"zvcad_blackbox", {L"zvtest_ok.plg"}, {}));
  }
  static void TearDownTestSuite() { folder_.reset(); }
  // The folder outlives a single test, so the list is emptied here; otherwise modules named by one
  // test would load in the next.
  void SetUp() override { writeFile(folder_->file(L"zvcad.startup"), ""); }

  std::string run(const std::wstring& arguments) { return runToEnd(folder_->path(), arguments); }

  std::wstring script(const std::string& lines) {
    const std::wstring path = folder_->file(L"test.scr");
    writeFile(path, lines);
    return L"--script \"" + path + L"\"";
  }

  static std::unique_ptr<TempFolder> folder_;
};

std::unique_ptr<TempFolder> AppRun::folder_;

TEST_F(AppRun, StartupModulesLoadAndMissingOnesAreReported) {
  writeFile(folder_->file(L"zvcad.startup"),
            "; test modules\r\nnosuch.plg\r\n\r\n  zvtest_ok.plg  \r\n");
  const std::string log = run(script("ZVTESTCMD\n") + L" --exit");
  // The missing module is listed before the good one, so this report together with a known
  // ZVTESTCMD shows that loading went on after it.
  EXPECT_NE(log.find("Cannot find the module"), std::string::npos) << log;
  EXPECT_NE(log.find("nosuch.plg"), std::string::npos) << log;
  EXPECT_EQ(log.find("Unknown command"), std::string::npos) << "the listed module loaded: " << log;
}

TEST_F(AppRun, OptionsItCannotUseAreReported) {
  // --save stands last so that no argument is left to serve as its file name.
  const std::string log = run(L"one.dxf two.dxf --frobnicate --script \"" +
                              folder_->file(L"none.scr") + L"\" --exit --save");
  EXPECT_NE(log.find("Only one drawing can be opened; two.dxf ignored."), std::string::npos) << log;
  EXPECT_NE(log.find("Unknown option --frobnicate ignored."), std::string::npos) << log;
  EXPECT_NE(log.find("none.scr cannot be opened"), std::string::npos) << log;
  EXPECT_NE(log.find("The option --save needs a file name."), std::string::npos) << log;
}

TEST_F(AppRun, ScriptEndingInsideAPromptCancelsItWhenExiting) {
  const std::string log = run(script("SETVAR\nOSMODE\n") + L" --exit");
  EXPECT_NE(log.find("Enter new value for OSMODE <37>: *Cancel*\n"), std::string::npos) << log;
}

TEST_F(AppRun, QuitEndsTheSession) {
  // No --exit here: QUIT itself has to end the process.
  const std::string log = run(script("QUIT\nOSMODE\n"));
  EXPECT_NE(log.find("Command: QUIT\n"), std::string::npos) << log;
  EXPECT_EQ(log.find("OSMODE"), std::string::npos) << "nothing runs after QUIT: " << log;
}

TEST(AppExports, ToolbarPlgCommIsExportedByTheExecutable) {
  // Maps the file without running its entry point or loading its imports, which is enough to look
  // up an export.
  HMODULE exe =
      LoadLibraryExW((binFolder() + L"\\zvcad.exe").c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES);
  ASSERT_NE(exe, nullptr);
  EXPECT_NE(GetProcAddress(exe, "ToolbarPlgComm"), nullptr);
  FreeLibrary(exe);
}

}  // namespace
