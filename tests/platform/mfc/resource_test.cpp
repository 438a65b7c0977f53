// The current resource handle, its scoped switch, the library records in the search chain
// and the library loader's folder rule.
#include "afxwin.h"
#include "test_resources.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

// Tells modules apart by their strings: greeting() names no module, so its wording shows which one
// answered. The ResourceHandle tests share one loaded library and change the current handle or the
// search chain around it. The loader tests plant a copy in a temporary folder, or collect refusals
// through a reporter. The handle, current folder and reporter belong to the whole process, so they
// are reset before a test ends.
CString greeting() {
  CString text;
  text.Format(IDS_GREETING, L"you", 3);
  return text;
}

class ResourceHandle : public testing::Test {
 protected:
  void SetUp() override {
    AfxSetResourceHandle(nullptr);
    library = AfxLoadLibrary(L"zvmfc_testres.dll");
    ASSERT_NE(library, nullptr);
  }
  void TearDown() override {
    // The handle is reset before the library is freed, so it does not name an unloaded module.
    AfxSetResourceHandle(nullptr);
    AfxFreeLibrary(library);
  }
  HINSTANCE library = nullptr;
};

TEST_F(ResourceHandle, DefaultsToTheApplication) {
  EXPECT_EQ(AfxGetResourceHandle(), GetModuleHandleW(nullptr));
  EXPECT_STREQ(greeting(), L"Hello from the application, you #3");
}

TEST_F(ResourceHandle, ScopeSwitchesAndRestoresAlsoOnAnException) {
  {
    CResourceScope scope(library);
    EXPECT_EQ(AfxGetResourceHandle(), library);
    EXPECT_STREQ(greeting(), L"Hello from the library, you #3");
  }
  EXPECT_EQ(AfxGetResourceHandle(), GetModuleHandleW(nullptr));
  try {
    CResourceScope scope(library);
    // Unwinding runs the scope's destructor before the catch, so the check below sees the restored
    // handle.
    throw std::runtime_error("leaving the scope early");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(AfxGetResourceHandle(), GetModuleHandleW(nullptr));
  EXPECT_STREQ(greeting(), L"Hello from the application, you #3");
}

TEST_F(ResourceHandle, LibraryRecordJoinsAndLeavesTheSearchChain) {
  CString text;
  // The application lacks this string, so the later success must come from the library's record.
  EXPECT_FALSE(text.LoadString(IDS_LIBRARY_ONLY));
  AFX_EXTENSION_MODULE module;
  ASSERT_TRUE(AfxInitExtensionModule(module, library));
  // Construction alone joins the chain. No pointer is kept, because AfxTermExtensionModule below
  // takes the record out again.
  new CDynLinkLibrary(module);
  EXPECT_TRUE(text.LoadString(IDS_LIBRARY_ONLY));
  EXPECT_STREQ(text, L"Only in the library");
  // The current handle still comes first in the chain.
  EXPECT_STREQ(greeting(), L"Hello from the application, you #3");
  AfxTermExtensionModule(module);
  EXPECT_FALSE(text.LoadString(IDS_LIBRARY_ONLY));
  // The text still held the earlier string, so this shows that a failed load empties it.
  EXPECT_TRUE(text.IsEmpty());
}

TEST_F(ResourceHandle, LoadStringFromAGivenInstanceIgnoresTheCurrentHandle) {
  CString text;
  CResourceScope scope(GetModuleHandleW(nullptr));
  EXPECT_TRUE(text.LoadString(library, IDS_LIBRARY_ONLY));
  EXPECT_STREQ(text, L"Only in the library");
}

fs::path binFolder() {
  wchar_t path[MAX_PATH];
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  return fs::path(path).parent_path();
}

TEST(LibraryLoader, ShortNamesComeFromTheCallersFolderNeverTheCurrentFolder) {
  fs::path planted = fs::temp_directory_path() / L"zvmfc_planted";
  fs::create_directories(planted);
  // The copy gets a new name, so a short-name load cannot match the original beside the
  // executable.
  fs::copy_file(binFolder() / L"zvmfc_testres.dll", planted / L"zvmfc_planted_lib.dll",
                fs::copy_options::overwrite_existing);
  wchar_t saved[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, saved);
  SetCurrentDirectoryW(planted.c_str());
  HINSTANCE fromCurrentFolder = AfxLoadLibrary(L"zvmfc_planted_lib.dll");
  // Loading by full path proves the copy is loadable, so the null above comes from the folder
  // rule.
  HINSTANCE byFullPath = AfxLoadLibrary((planted / L"zvmfc_planted_lib.dll").c_str());
  // Windows does not remove a process's current folder, so this must precede remove_all, as must
  // freeing the library.
  SetCurrentDirectoryW(saved);
  EXPECT_EQ(fromCurrentFolder, nullptr) << "a library planted in the current folder was loaded";
  EXPECT_NE(byFullPath, nullptr);
  AfxFreeLibrary(byFullPath);
  std::error_code ignored;
  fs::remove_all(planted, ignored);

  wchar_t resolved[MAX_PATH];
  // The function's address identifies the calling module, here the test executable; x.dll need not
  // exist.
  ASSERT_TRUE(AfxResolveLibraryPath(L"x.dll", (const void*)&binFolder, resolved, MAX_PATH));
  EXPECT_EQ(fs::path(resolved), binFolder() / L"x.dll");
}

std::vector<std::wstring> reportedProblems;
void keepReportedProblem(const wchar_t* text) { reportedProblems.push_back(text); }

TEST(LibraryLoader, NoFileNameIsRefusedAndReported) {
  AfxSetProblemReporter(keepReportedProblem);
  reportedProblems.clear();
  // The marker text shows that a refusal writes nothing to the output buffer.
  wchar_t resolved[MAX_PATH] = L"untouched";
  const BOOL fromNull = AfxResolveLibraryPath(nullptr, (const void*)&binFolder, resolved, MAX_PATH);
  const BOOL fromEmpty = AfxResolveLibraryPath(L"", (const void*)&binFolder, resolved, MAX_PATH);
  AfxSetProblemReporter(nullptr);
  EXPECT_FALSE(fromNull);
  EXPECT_FALSE(fromEmpty);
  EXPECT_STREQ(resolved, L"untouched");
  EXPECT_EQ(reportedProblems,
            std::vector<std::wstring>(
                2, L"Class library: a library load without a file name was refused."));
}
}  // namespace
