// A host for the module inside the test process: a main window, the toolbar entry the
// module looks for in the executable, and a clean host before and after each test.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "zvtest/test_folder.h"

namespace zvtest {

class ModuleHostTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Loads ZvArray.plg from the application's folder (or the given path).
  bool loadModule(const wchar_t* path = L"ZvArray.plg");
  bool unloadModule(const wchar_t* path = L"ZvArray.plg");
  // Runs a line typed at the command prompt, on this (the UI) thread.
  int typeLine(const wchar_t* line);

  HWND mainWindow() const { return mainWindow_; }

 private:
  HWND mainWindow_ = nullptr;
};

// The texts of every window inside window, one a line, in z-order.
std::wstring descendantTexts(HWND window);

}  // namespace zvtest
