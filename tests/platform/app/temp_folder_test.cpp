// A test's temporary folder goes with everything in it, also when the test fails early
// while zvcad.exe still runs from a copy in that folder.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>
#include <string>
#include "app_process.h"
#include "temp_folder.h"

namespace {

bool exists(const std::wstring& path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// What a test does that fails while zvcad.exe runs from its copy.
void failWhileZvcadRuns(std::wstring& folderPath) {
  const TempFolder folder = makeAppFolder(L"zvcad_failing", {}, {});
  folderPath = folder.path();
  writeFile(folder.file(L"notes.txt"), "a file of the test's own");
  AppProcess app(folder.path(), L"");
  ASSERT_NE(app.waitForMainWindow(10000), nullptr);
  ASSERT_TRUE(exists(folder.file(L"zvcad.exe")) && exists(folder.file(L"zvcad.startup")));
  FAIL() << "the failure of the test";
}

TEST(TempFolders, GoWhenATestFailsWhileZvcadRunsFromOne) {
  std::wstring folderPath;
  testing::TestPartResultArray failures;
  {
    const testing::ScopedFakeTestPartResultReporter intercept(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    failWhileZvcadRuns(folderPath);
  }
  ASSERT_EQ(failures.size(), 1) << "only the intended failure";
  EXPECT_STREQ(failures.GetTestPartResult(0).message(), "Failed\nthe failure of the test");
  ASSERT_FALSE(folderPath.empty());
  EXPECT_FALSE(exists(folderPath)) << "the folder stayed";
}

TEST(TempFolders, AMovedFolderGoesOnceWithItsLastOwner) {
  std::wstring folderPath;
  {
    TempFolder first(L"zvcad_moved");
    folderPath = first.path();
    TempFolder second = std::move(first);
    EXPECT_TRUE(first.path().empty());
    EXPECT_TRUE(exists(folderPath)) << "the moved-from object does not remove it";
    writeFile(second.file(L"kept.txt"), "kept");
  }
  EXPECT_FALSE(exists(folderPath));
}

}  // namespace
