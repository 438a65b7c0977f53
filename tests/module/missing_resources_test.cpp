// The module without its resource library: one box names the file, the host's load
// succeeds, and nothing half registered is left for the unload.
#include <gtest/gtest.h>

#include <filesystem>

#include "module_host.h"
#include "zvcore_commands.h"
#include "zvrx_service.h"
#include "zvtest/driver.h"

namespace {

namespace fs = std::filesystem;

// The module copied alone into a folder of its own, where ZvArrayRes.dll is not.
fs::path moduleWithoutResources() {
  const fs::path bin(zvtest::applicationFolder());
  const fs::path folder = bin / L"test-output" / L"module-without-resources";
  fs::create_directories(folder);
  fs::remove(folder / L"ZvArrayRes.dll");
  const fs::path module = folder / L"ZvArray.plg";
  // std::filesystem's overwriting copy fails on Wine; the system's copy does not.
  EXPECT_TRUE(CopyFileW((bin / L"ZvArray.plg").c_str(), module.c_str(), FALSE));
  return module;
}

bool messageBoxOpen() {
  for (HWND window : zvtest::topLevelWindows())
    if (zvtest::isMessageBox(window)) return true;
  return false;
}

using MissingResourcesTest = zvtest::ModuleHostTest;

TEST_F(MissingResourcesTest, OneBoxNamesTheFileAndNoCommandIsLeft) {
  const fs::path module = moduleWithoutResources();
  std::wstring boxText;
  // The box comes up inside the library's load, under the loader's lock: the driver's
  // thread must be running before that, or its own start would wait for the lock.
  HANDLE driverRunning = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  zvtest::Driver driver;
  driver.start([&] {
    SetEvent(driverRunning);
    zvtest::MessageBoxWindow box = zvtest::waitForMessageBox();
    boxText = box.text();
    box.clickButton(IDOK);
  });
  ASSERT_EQ(WaitForSingleObject(driverRunning, 10000), WAIT_OBJECT_0);
  CloseHandle(driverRunning);
  EXPECT_TRUE(loadModule(module.c_str()));
  driver.finish();
  EXPECT_EQ(boxText, L"ZvArrayRes.dll not found");
  EXPECT_FALSE(messageBoxOpen());

  ZvEdCommandStack* stack = zvrxRegistryService<ZvEdCommandStack>(MORV_REGISTERED_COMMANDS);
  EXPECT_EQ(stack->lookupCmd(L"_ARRAYCLASSIC"), nullptr);
  EXPECT_EQ(zvrxModuleLoadCount(L"ZvArray.crx"), 2);
  EXPECT_EQ(typeLine(L"ARRAYCLASSIC"), ZV_ERROR);

  EXPECT_TRUE(unloadModule(module.c_str()));
  EXPECT_FALSE(stack->hasGroup(L"MORV_ARRAY"));
  EXPECT_EQ(zvrxModuleLoadCount(L"ZvArray.crx"), 0);
  EXPECT_FALSE(messageBoxOpen());
}

}  // namespace
