// Makes and removes the tests' temporary folders.
#include "temp_folder.h"
#include <windows.h>
#include <gtest/gtest.h>
#include <atomic>

namespace {

// Numbers the folders of this process from 1; atomic, so that two made at once still get different
// names.
std::atomic<int> foldersMade{0};

// Cuts each wide character to one char, which is enough for the failure messages it serves here.
std::string narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

}  // namespace

std::wstring tempFolderRoot() {
  wchar_t temp[MAX_PATH];
  const DWORD length = GetTempPathW(MAX_PATH, temp);
  // GetTempPathW ends its path with a backslash; it is stripped below because callers add their
  // own.
  std::wstring root(temp, length);
  while (!root.empty() && root.back() == L'\\') root.pop_back();
  return root;
}

// Works depth first, as RemoveDirectoryW takes only an empty folder.
bool removeFolderTree(const std::wstring& path) {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((path + L"\\*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring name = found.cFileName;
      if (name == L"." || name == L"..") continue;
      const std::wstring entry = path + L"\\" + name;
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        // The result can be ignored: anything left inside makes the removal of this folder fail
        // too.
        removeFolderTree(entry);
      } else {
        // DeleteFileW refuses a read-only file, so the attribute is cleared first.
        SetFileAttributesW(entry.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(entry.c_str());
      }
    } while (FindNextFileW(search, &found));
    // An open search would keep the folder in use and block its removal.
    FindClose(search);
  }
  // A folder that was never there counts as removed, which is the usual case when the constructor
  // calls this.
  return RemoveDirectoryW(path.c_str()) ||
         GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES;
}

TempFolder::TempFolder(const std::wstring& name)
    : path_(tempFolderRoot() + L"\\" + name + L"_" + std::to_wstring(GetCurrentProcessId()) + L"_" +
            std::to_wstring(++foldersMade)) {
  // A process id comes round again: what a killed run left under this name goes first.
  removeFolderTree(path_);
  if (!CreateDirectoryW(path_.c_str(), nullptr))
    ADD_FAILURE() << "cannot make the folder " << narrow(path_);
}

TempFolder::~TempFolder() { remove(); }

TempFolder::TempFolder(TempFolder&& other) noexcept : path_(std::move(other.path_)) {
  // An empty path marks an object that owns no folder, so the source's destructor removes nothing.
  other.path_.clear();
}

TempFolder& TempFolder::operator=(TempFolder&& other) noexcept {
  // Without this check a self-move would delete the folder it should keep.
  if (this != &other) {
    remove();
    path_ = std::move(other.path_);
    other.path_.clear();
  }
  return *this;
}

void TempFolder::remove() {
  if (path_.empty()) return;
  if (!removeFolderTree(path_))
    ADD_FAILURE() << "the temporary folder " << narrow(path_) << " stayed";
  path_.clear();
}
