// ARRAYCLASSIC opens the Array dialog over the main window with the command echo off, and
// OK remembers the dialog's values for the next use while Cancel does not.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "module_host.h"
#include "resource_ids.h"
#include "zvcore_selection.h"
#include "zvcore_variables.h"
#include "zvdb.h"
#include "zvtest/driver.h"

namespace {

// Each test runs ARRAYCLASSIC on its own thread through typeLine, which stays inside the command
// while the dialog is open. A Driver's script therefore works the dialog from a second thread: it
// waits for the window, clicks, and has to close it, or typeLine would not come back. The module
// is loaded before each test and unloaded after it, so remembered values are checked over several
// runs within one test.
class DialogLaunchTest : public zvtest::ModuleHostTest {
 protected:
  void SetUp() override {
    ModuleHostTest::SetUp();
    // A fatal failure here makes googletest skip the test body, but TearDown still runs.
    ASSERT_TRUE(loadModule());
  }
  void TearDown() override {
    // The reverse of SetUp: the module goes while the host and its main window still exist.
    unloadModule();
    ModuleHostTest::TearDown();
  }

  HWND waitForArrayDialog() {
    // #32770 is the system's class for every dialog, message boxes included, so the caption and
    // the owner have to single this one out.
    HWND dialog = zvtest::waitForWindow(
        zvtest::WindowQuery().className(L"#32770").caption(L"Array").ownedBy(mainWindow()));
    zvtest::bringToForeground(dialog);
    return dialog;
  }

  // OK is enabled only while objects are selected: one line is selected before each run.
  void preselectOneLine() {
    ZvDbDatabase* drawing = zvdbHostApplicationServices()->workingDatabase();
    ZvDbObjectId id;
    ASSERT_EQ(drawing->appendEntity(
                  std::make_unique<ZvDbLine>(ZvGePoint3d{0, 0, 0}, ZvGePoint3d{1, 0, 0}), &id),
              ZvDb::kOk);
    zv_name entity = {0, 0};
    zv_name set = {0, 0};
    ASSERT_EQ(zvdbGetEntityName(entity, id), ZvDb::kOk);
    ASSERT_EQ(zvedSSAdd(entity, set, set), ZV_NORMAL);
    zvedSSSetFirst(set, nullptr);
    zvedSSFree(set);
  }

  // Runs the command while script drives the dialog.
  void runArrayClassic(const std::function<void(HWND)>& script) {
    preselectOneLine();
    zvtest::Driver driver;
    driver.start([&] { script(waitForArrayDialog()); });
    typeLine(L"ARRAYCLASSIC");
    // Ends the script before the function returns, since the script uses local variables by
    // reference.
    driver.finish();
  }
};

TEST_F(DialogLaunchTest, EchoIsOffWhileTheDialogIsOpenAndBackAfter) {
  for (int button : {IDOK, IDCANCEL}) {
    ShareZVSysVar::setCMDECHO(1);
    // Neither echo value, so a script that never reached the dialog fails the check below.
    int echoWhileOpen = -1;
    runArrayClassic([&](HWND dialog) {
      echoWhileOpen = ShareZVSysVar::getCMDECHO();
      zvtest::click(zvtest::waitForControl(dialog, button));
      zvtest::waitDestroyed(dialog);
    });
    EXPECT_EQ(echoWhileOpen, 0) << button;
    EXPECT_EQ(ShareZVSysVar::getCMDECHO(), 1) << button;
  }
}

TEST_F(DialogLaunchTest, OkRemembersTheArrayTypeAndCancelDoesNot) {
  auto chooseType = [&](int radio, int button) {
    runArrayClassic([&](HWND dialog) {
      zvtest::click(zvtest::waitForControl(dialog, radio));
      zvtest::click(zvtest::waitForControl(dialog, button));
      zvtest::waitDestroyed(dialog);
    });
  };
  auto polarChecked = [&] {
    bool checked = false;
    runArrayClassic([&](HWND dialog) {
      checked = zvtest::isChecked(zvtest::waitForControl(dialog, IDC_TYPE_POLAR));
      // Closes with Cancel so that looking at the radio does not itself store anything.
      zvtest::click(zvtest::waitForControl(dialog, IDCANCEL));
      zvtest::waitDestroyed(dialog);
    });
    return checked;
  };
  chooseType(IDC_TYPE_POLAR, IDOK);
  EXPECT_TRUE(polarChecked());
  // Polar is remembered from the run before, so a Cancel that stored its choice would show up as
  // rectangular in the next look.
  chooseType(IDC_TYPE_RECTANGULAR, IDCANCEL);
  EXPECT_TRUE(polarChecked());
  chooseType(IDC_TYPE_RECTANGULAR, IDOK);
  EXPECT_FALSE(polarChecked());
}

}  // namespace
