// The test host's person answering zvediReadInputDevices through real input to its main
// window: a key with its character, Enter as 13, a left click as a pick at its pixel, a
// right click, Escape as a cancel.
#include <functional>

#include "host_user_input.h"
#include "module_host.h"
#include "zvcore_input.h"
#include "zvtest/driver.h"

namespace {

using namespace zvtest;

using HostUserInputTest = ModuleHostTest;

TEST_F(HostUserInputTest, RealInputAnswersTheRawInputRead) {
  struct Case {
    const char* label;
    std::function<void(HWND main)> act;
    int result;
    int kind;
    short character;  // for keys
  };
  const POINT pixel{120, 80};
  // clang-format off
  const Case cases[] = {
      {"a letter", [](HWND) { typeText(L"q"); }, ZV_NORMAL, ZV_INPUT_KEY, L'q'},
      {"Enter", [](HWND) { pressKey(VK_RETURN); }, ZV_NORMAL, ZV_INPUT_KEY, 13},
      {"a left click", [&](HWND main) { clickClient(main, pixel); }, ZV_NORMAL, ZV_INPUT_PICK, 0},
      {"a right click", [&](HWND main) { clickClient(main, pixel, MouseButton::Right); }, ZV_NORMAL,
       ZV_INPUT_RIGHT_CLICK, 0},
      {"Escape", [](HWND) { pressKey(VK_ESCAPE); }, ZV_CANCEL, 0, 0},
  };
  // clang-format on
  HostUserInput user(mainWindow());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Driver driver;
    driver.start([&] {
      waitUntil([&] { return user.waiting(); }, "the read waiting");
      bringToForeground(mainWindow());
      driver.waitIdle();
      c.act(mainWindow());
    });
    int kind = 0;
    resbuf value{};
    const int result = zvediReadInputDevices(24, &kind, &value);
    driver.finish();
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(kind, c.kind);
    if (c.kind == ZV_INPUT_KEY) {
      EXPECT_EQ(value.value.shortValue, c.character);
    }
    if (c.kind == ZV_INPUT_PICK) {
      RECT client;
      GetClientRect(mainWindow(), &client);
      EXPECT_EQ(value.value.point[0], pixel.x);
      EXPECT_EQ(value.value.point[1], client.bottom - pixel.y);
    }
  }
}

}  // namespace
