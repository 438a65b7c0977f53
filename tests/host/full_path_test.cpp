// zvIsFullPath: which paths are used as they stand and which are taken from a folder.
#include <gtest/gtest.h>
#include <string>
#include "zvfull_path.h"

namespace {

struct FullPathCase {
  const wchar_t* path;
  bool full;
};

// clang-format off
const FullPathCase kCases[] = {
  {L"C:\\Program Files\\zvcad.exe", true},
  {L"c:/drawings/demo.dxf",         true},
  {L"Z:\\",                         true},
  {L"\\\\server\\share\\lib.dll",   true},
  {L"//server/share/lib.dll",       true},
  {L"\\/server/share",              true},
  {L"\\\\?\\C:\\long\\path.dll",    true},
  {L"C:",                           false},  // the current folder of drive C
  {L"C:lib.dll",                    false},  // drive-relative
  {L"1:\\lib.dll",                  false},  // no drive letter
  {L"\u00e9:\\lib.dll",             false},  // a letter, but no drive letter
  {L"::\\lib.dll",                  false},
  {L"\\lib.dll",                    false},  // rooted on the current drive
  {L"/ZvTaskDialogs;component/TaskDialogs.xaml", false},  // a pack address
  {L"lib.dll",                      false},
  {L"sub\\lib.dll",                 false},
  {L"..\\lib.dll",                  false},
  {L".\\lib.dll",                   false},
  {L"\\",                           false},
  {L"",                             false},
};
// clang-format on

class FullPath : public ::testing::TestWithParam<FullPathCase> {};

TEST_P(FullPath, DriveRootsAndSharesOnly) {
  EXPECT_EQ(zvIsFullPath(GetParam().path), GetParam().full) << std::wstring(GetParam().path);
}

INSTANTIATE_TEST_SUITE_P(Paths, FullPath, ::testing::ValuesIn(kCases));

TEST(FullPathNull, NullIsNoPath) { EXPECT_FALSE(zvIsFullPath(nullptr)); }

}  // namespace
