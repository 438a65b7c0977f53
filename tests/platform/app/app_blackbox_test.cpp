// zvcad.exe from the outside: the demo script with a log and a picture, the start-up
// file, options it cannot honour yet, and runs that must end by themselves.
#include <gtest/gtest.h>
#include <cstdint>
#include "app_process.h"

namespace {

constexpr DWORD kRunTime = 30000;

class AppRun : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { folder_ = makeAppFolder(L"zvcad_blackbox", {L"zvtest_ok.plg"}, {}); }
  void SetUp() override { writeFile(folder_ + L"\\zvcad.startup", ""); }

  // Runs to the end and returns the log.
  std::string run(const std::wstring& arguments) {
    const std::wstring log = folder_ + L"\\session.log";
    DeleteFileW(log.c_str());
    AppProcess app(folder_, arguments + L" --log \"" + log + L"\"");
    EXPECT_TRUE(app.started());
    DWORD exitCode = 99;
    EXPECT_TRUE(app.waitForExit(kRunTime, exitCode)) << "zvcad.exe did not end by itself";
    EXPECT_EQ(exitCode, 0u);
    return readFile(log);
  }

  std::wstring script(const std::string& lines) {
    const std::wstring path = folder_ + L"\\test.scr";
    writeFile(path, lines);
    return L"--script \"" + path + L"\"";
  }

  static std::wstring folder_;
};

std::wstring AppRun::folder_;

std::uint32_t bigEndian(const std::string& bytes, size_t at) {
  std::uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

TEST_F(AppRun, DemoScriptIsLoggedAndPictured) {
  const std::wstring picture = folder_ + L"\\demo.png";
  const std::string log =
      run(L"--script \"" + sourceFile(L"examples/demo.scr") + L"\" --screenshot \"" + picture + L"\" --exit");
  for (const char* expected : {"Command: SETVAR\nEnter variable name or [?]: OSMODE\nEnter new value for OSMODE <37>: 0\n",
                               "MAXARRAY = 100000\n",
                               "Enter new value for LIMMAX <12,9>: 24,18\n",
                               "VIEWCTR = 6,4.5 (read only)\n",
                               "Unknown variable name \"NOSUCHVARIABLE\".\n",
                               "Enter new value for MAXARRAY <200000>: \n"}) {
    EXPECT_NE(log.find(expected), std::string::npos) << expected << "\n--- log:\n" << log;
  }
  const std::string png = readFile(picture);
  ASSERT_GT(png.size(), 33u);
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  EXPECT_EQ(png.substr(12, 4), "IHDR");
  EXPECT_GE(bigEndian(png, 16), 640u) << "width of the main window";
  EXPECT_GE(bigEndian(png, 20), 480u) << "height of the main window";
}

TEST_F(AppRun, StartupModulesLoadAndMissingOnesAreReported) {
  writeFile(folder_ + L"\\zvcad.startup", "; test modules\r\nnosuch.plg\r\n\r\n  zvtest_ok.plg  \r\n");
  const std::string log = run(script("ZVTESTCMD\n") + L" --exit");
  EXPECT_NE(log.find("Cannot find the module"), std::string::npos) << log;
  EXPECT_NE(log.find("nosuch.plg"), std::string::npos) << log;
  EXPECT_EQ(log.find("Unknown command"), std::string::npos) << "the listed module loaded: " << log;
}

TEST_F(AppRun, OptionsItCannotHonourAreDeclinedWithAMessage) {
  const std::string log = run(L"plan.dxf --save out.dxf --frobnicate --script \"" + folder_ + L"\\none.scr\" --exit");
  EXPECT_NE(log.find("plan.dxf was not opened"), std::string::npos) << log;
  EXPECT_NE(log.find("out.dxf was not written"), std::string::npos) << log;
  EXPECT_NE(log.find("Unknown option --frobnicate ignored."), std::string::npos) << log;
  EXPECT_NE(log.find("none.scr cannot be opened"), std::string::npos) << log;
}

TEST_F(AppRun, ScriptEndingInsideAPromptCancelsItWhenExiting) {
  const std::string log = run(script("SETVAR\nOSMODE\n") + L" --exit");
  EXPECT_NE(log.find("Enter new value for OSMODE <37>: *Cancel*\n"), std::string::npos) << log;
}

TEST_F(AppRun, QuitEndsTheSession) {
  const std::string log = run(script("QUIT\nOSMODE\n"));
  EXPECT_NE(log.find("Command: QUIT\n"), std::string::npos) << log;
  EXPECT_EQ(log.find("OSMODE"), std::string::npos) << "nothing runs after QUIT: " << log;
}

TEST(AppExports, ToolbarPlgCommIsExportedByTheExecutable) {
  HMODULE exe = LoadLibraryExW((binFolder() + L"\\zvcad.exe").c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES);
  ASSERT_NE(exe, nullptr);
  EXPECT_NE(GetProcAddress(exe, "ToolbarPlgComm"), nullptr);
  FreeLibrary(exe);
}

}  // namespace
