// The data-only handle of the resource library: loaded once and kept, tried again when an
// earlier load failed. The test moves the library out of the application's folder for a
// moment, so it runs alone.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "resource_library.h"
#include "zvtest/test_folder.h"

namespace {

std::wstring applicationFile(const wchar_t* name) { return zvtest::applicationFolder() + name; }

// Moves the library aside and always puts it back.
class LibraryMovedAside {
 public:
  LibraryMovedAside()
      : library_(applicationFile(L"ZvArrayRes.dll")),
        aside_(library_ + L".aside"),
        moved_(MoveFileW(library_.c_str(), aside_.c_str()) != 0) {}
  ~LibraryMovedAside() {
    if (moved_) MoveFileW(aside_.c_str(), library_.c_str());
  }
  bool moved() const { return moved_; }

 private:
  std::wstring library_;
  std::wstring aside_;
  bool moved_;
};

TEST(ResourceLibraryHandle, TriesAgainAfterAFailureAndThenKeepsTheHandle) {
  {
    LibraryMovedAside aside;
    ASSERT_TRUE(aside.moved());
    EXPECT_EQ(zvarray::ResourceLibraryHandle(), nullptr);
  }
  HINSTANCE loaded = zvarray::ResourceLibraryHandle();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(zvarray::loadModuleString(5), L"ARRAYCLASSIC");
  // Cached: with the file gone the same handle comes back without a new load.
  LibraryMovedAside aside;
  ASSERT_TRUE(aside.moved());
  EXPECT_EQ(zvarray::ResourceLibraryHandle(), loaded);
  EXPECT_EQ(zvarray::loadModuleString(5), L"ARRAYCLASSIC");
}

}  // namespace
