// Run by ctest after every test of zvcad.exe has ended (the cleanup of their fixture):
// nothing they made under Wine's temporary folder (all named "zvcad_...") is left. What is
// found is named, then removed, so that one failed run does not fail the next as well.
#include <windows.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "temp_folder.h"

namespace {

std::vector<std::wstring> leftOvers() {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((tempFolderRoot() + L"\\zvcad_*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    names.push_back(found.cFileName);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

TEST(TempFolderCheck, TheTestsOfZvcadLeftNothingInTheTemporaryFolder) {
  std::string named;
  for (const std::wstring& name : leftOvers()) {
    named += " " + std::string(name.begin(), name.end());
    const std::wstring path = tempFolderRoot() + L"\\" + name;
    if (!removeFolderTree(path)) DeleteFileW(path.c_str());
  }
  const std::wstring root = tempFolderRoot();
  EXPECT_TRUE(named.empty()) << "left in " << std::string(root.begin(), root.end()) << ":" << named;
  EXPECT_TRUE(leftOvers().empty()) << "what was left could not all be removed";
}

}  // namespace
