/*
 * Checks that a standard mutex locks and that a plain, unshown top-level window can be created.
 */
#include <gtest/gtest.h>
#include <windows.h>
#include <mutex>
TEST(Smoke, WindowCreated) {
  std::mutex m;
  std::lock_guard<std::mutex> g(m);
  HWND h = CreateWindowW(L"STATIC", L"x", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                         nullptr, nullptr);
  ASSERT_NE(h, nullptr);
  DestroyWindow(h);
}
