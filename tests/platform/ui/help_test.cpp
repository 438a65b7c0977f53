// F1 on a control opens the help topic made of the dialog's prefix and the control's help
// id, or the dialog's help tag when the control has none.
#include "host_window.h"
#include "zvcore_host.h"
#include "zvtest/driver.h"
#include <gtest/gtest.h>

namespace {
// Opens the test dialog once for each case, focuses a control with a click, presses F1 and
// compares the help call that the host recorded. A viewer that accepts every topic is installed
// for the run and removed before the checks.
bool acceptEveryTopic(const wchar_t*, const wchar_t*, int) { return true; }

struct HelpCase {
  const char* label;
  int control;
  const wchar_t* topic;
};

class ContextHelp : public testing::TestWithParam<HelpCase> {};

TEST_P(ContextHelp, F1OpensTheTopicOfTheFocusedControl) {
  InitZvUiDLL();
  // The expected count of 1 relies on each case starting from a reset host.
  zvcoreResetHost();
  zvcoreSetHelpViewer(&acceptEveryTopic);
  TestMainWindow main;
  CEditorHandOverDialog dialog(CWnd::FromHandle(main.handle()));
  ZvHelpCall call;
  zvtest::Driver driver;
  driver.start([&] {
    HWND window = zvtest::waitForWindow(zvtest::WindowQuery().caption(L"Host dialog"));
    HWND control = zvtest::waitForControl(window, GetParam().control);
    zvtest::bringToForeground(window);
    zvtest::click(control);
    driver.waitFocus(control);
    zvtest::pressKey(VK_F1);
    driver.waitIdle();
    // Read only after the driver is idle, so that F1 has been handled by then.
    call = zvcoreLastHelpCall();
    zvtest::pressKey(VK_ESCAPE);
  });
  dialog.DoModal();
  driver.finish();
  zvcoreSetHelpViewer(nullptr);
  EXPECT_EQ(call.count, 1);
  EXPECT_EQ(call.topic, GetParam().topic);
  EXPECT_TRUE(call.helpFile.empty());
  EXPECT_EQ(call.command, 0);
}

// ARRY_1037 joins the prefix set in the dialog's OnInitDialog to HELPID_WITH_HELP. The second
// control has no help id and gets the tag set there.
INSTANTIATE_TEST_SUITE_P(
    Controls, ContextHelp,
    testing::Values(HelpCase{"WithHelpId", IDC_WITH_HELP, L"ARRY_1037"},
                    HelpCase{"WithoutHelpId", IDC_WITHOUT_HELP, L"HostDialogHelp"}),
    [](const testing::TestParamInfo<HelpCase>& info) { return std::string(info.param.label); });
}  // namespace
