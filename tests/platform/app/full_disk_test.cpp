// SAVE onto a disk that fills up partway through the file (the small disk full_disk.sh
// mounts): the file saved over keeps its bytes, nothing unfinished stays beside it, the
// command line gives the system's reason, and the drawing, still open and whole, saves
// elsewhere afterwards.
#include <windows.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "app_process.h"
#include "zvdb.h"

namespace {

constexpr unsigned long long kSmallDiskLimit = 1 << 20;

// The disk's size and what is free on it; false when the system cannot say.
bool diskSpace(const std::wstring& folder, unsigned long long& total, unsigned long long& free) {
  ULARGE_INTEGER available{}, size{}, unused{};
  if (!GetDiskFreeSpaceExW(folder.c_str(), &available, &size, &unused)) return false;
  total = size.QuadPart;
  free = available.QuadPart;
  return true;
}

std::vector<std::wstring> filesIn(const std::wstring& folder) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring name = found.cFileName;
    if (name != L"." && name != L"..") names.push_back(name);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

// The system's text for an error code, as the command line quotes it: without its full
// stop, which ends the sentence it is quoted in.
std::string systemText(DWORD code) {
  wchar_t* text = nullptr;
  FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring reason = text ? text : L"";
  if (text) LocalFree(text);
  while (!reason.empty() &&
         (reason.back() == L'\n' || reason.back() == L'\r' || reason.back() == L'.')) {
    reason.pop_back();
  }
  return narrow(reason);
}

// A drawing of many lines, whose DXF text is several times the small disk's size.
void writeLargeDrawing(const std::wstring& path) {
  ZvDbDatabase drawing;
  for (int i = 0; i < 3000; ++i) {
    ASSERT_EQ(drawing.appendEntity(std::make_unique<ZvDbLine>(ZvGePoint3d{i * 1.0, 0, 0},
                                                              ZvGePoint3d{i * 1.0, 5, 0})),
              ZvDb::kOk);
  }
  std::wstring error;
  ASSERT_EQ(zvdbWriteDxf(drawing, path.c_str(), error), ZvDb::kOk) << narrow(error);
}

TEST(FullDisk, ASaveThatRunsOutOfSpaceKeepsTheFileItWasToReplace) {
  const std::wstring disk = windowsPath(ZV_FULL_DISK_FOLDER);
  unsigned long long total = 0, free = 0;
  if (!diskSpace(disk, total, free) || total > kSmallDiskLimit) {
    GTEST_SKIP() << "no small disk at " << narrow(disk)
                 << " (full_disk.sh mounts one as root; its output says why it could not)";
  }
  const std::wstring target = disk + L"\\plan.dxf";
  const std::string previous(4000, 'p');
  writeFile(target, previous);
  TempFolder folder(L"zvcad_full_disk");
  const std::wstring drawing = folder.file(L"large.dxf");
  const std::wstring elsewhere = folder.file(L"elsewhere.dxf");
  writeLargeDrawing(drawing);
  const std::string drawingText = readFile(drawing);
  ASSERT_TRUE(diskSpace(disk, total, free));
  // Part of the drawing fits: the save fails midway, not at its first write.
  ASSERT_GE(free, 16384u);
  ASSERT_GT(drawingText.size(), free * 2);

  const std::wstring script = folder.file(L"save.scr");
  writeFile(script, "SAVE\n" + narrow(target) + "\nSAVE\n" + narrow(elsewhere) + "\n");
  const std::string log =
      runToEnd(binFolder(), L"\"" + drawing + L"\" --script \"" + script + L"\" --exit");

  EXPECT_EQ(readFile(target), previous) << "the old file's bytes";
  EXPECT_EQ(filesIn(disk), std::vector<std::wstring>{L"plan.dxf"}) << "nothing unfinished stays";
  EXPECT_NE(log.find("The drawing was not saved: cannot write " + narrow(target) + ": " +
                     systemText(ERROR_DISK_FULL) + ".\n"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("Saved " + narrow(elsewhere) + "."), std::string::npos) << log;
  EXPECT_EQ(readFile(elsewhere), drawingText) << "the drawing as it was opened";
  DeleteFileW(target.c_str());
}

}  // namespace
