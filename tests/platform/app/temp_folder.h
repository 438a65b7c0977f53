// A folder of a test's own under Wine's temporary folder, removed with all it holds when
// the object goes: at the end of the test, and also when a failed assertion leaves it early.
#pragma once
#include <string>

// Every folder is named "<name>_<process id>_<number>"; tests name theirs "zvcad_...", the
// prefix the check of a run's left-overs looks for.
class TempFolder {
 public:
  explicit TempFolder(const std::wstring& name);
  ~TempFolder();
  TempFolder(TempFolder&& other) noexcept;
  TempFolder& operator=(TempFolder&& other) noexcept;
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::wstring& path() const { return path_; }
  // The full path of a file in the folder.
  std::wstring file(const std::wstring& name) const { return path_ + L"\\" + name; }

 private:
  void remove();

  std::wstring path_;  // empty once moved from
};

// Wine's temporary folder (no trailing separator).
std::wstring tempFolderRoot();
// Removes a folder and everything in it; false when something stayed.
bool removeFolderTree(const std::wstring& path);
