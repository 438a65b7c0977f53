// What the memory of the dialog keeps when the Array dialog closes: Cancel forgets only
// the remembered centre; OK keeps that it was given.
#include <gtest/gtest.h>

#include "afx_module.h"
#include "array_classic_command.h"
#include "module_host.h"
#include "remembered_settings.h"
#include "resource_library.h"
#include "zvtest/driver.h"

namespace {

class RememberedOnCloseTest : public zvtest::ModuleHostTest {
 protected:
  void SetUp() override {
    ModuleHostTest::SetUp();
    // The module's code runs here without the module: its resources come from the
    // library beside the test, as the module's own attach would load them.
    library_ = AfxLoadLibrary((zvtest::applicationFolder() + L"ZvArrayRes.dll").c_str());
    ASSERT_NE(library_, nullptr);
    zvarray::setResourceLibrary(library_);
  }
  void TearDown() override {
    zvarray::setResourceLibrary(nullptr);
    AfxFreeLibrary(library_);
    zvarray::RememberedSettings = zvarray::RememberedValues();
    zvarray::centerRemembered = 0;
    ModuleHostTest::TearDown();
  }

  void runAndPress(int button) {
    zvtest::Driver driver;
    driver.start([&] {
      HWND dialog = zvtest::waitForWindow(
          zvtest::WindowQuery().className(L"#32770").caption(L"Array").ownedBy(mainWindow()));
      zvtest::bringToForeground(dialog);
      zvtest::click(zvtest::waitForControl(dialog, button));
      zvtest::waitDestroyed(dialog);
    });
    zvarray::ArrayClassicCommand();
    driver.finish();
  }

  HINSTANCE library_ = nullptr;
};

TEST_F(RememberedOnCloseTest, CancelForgetsOnlyTheCentre) {
  zvarray::RememberedValues before;
  before.arrayType = zvarray::kPolarArray;
  before.rows = 7;
  before.columnOffset = -3.5;
  before.absoluteArrayAngle = 0.25;
  before.centerX = 5;
  before.centerY = 6;
  before.itemCount = 9;
  before.rotateItems = 0;
  before.polarMethod = 2;
  zvarray::RememberedSettings = before;
  zvarray::centerRemembered = 1;

  runAndPress(IDCANCEL);

  EXPECT_EQ(zvarray::centerRemembered, 0);
  const zvarray::RememberedValues& after = zvarray::RememberedSettings;
  EXPECT_EQ(after.arrayType, before.arrayType);
  EXPECT_EQ(after.rows, before.rows);
  EXPECT_EQ(after.columns, before.columns);
  EXPECT_EQ(after.columnOffset, before.columnOffset);
  EXPECT_EQ(after.absoluteArrayAngle, before.absoluteArrayAngle);
  EXPECT_EQ(after.centerX, before.centerX);
  EXPECT_EQ(after.centerY, before.centerY);
  EXPECT_EQ(after.itemCount, before.itemCount);
  EXPECT_EQ(after.rotateItems, before.rotateItems);
  EXPECT_EQ(after.polarMethod, before.polarMethod);
}

}  // namespace
