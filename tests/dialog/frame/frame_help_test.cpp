// Help in the Array dialog: F1 on a frame control without a help id gives the help of
// the control under the mouse on the page that is shown, and the Help button opens the
// dialog's own topic.
#include "frame_fixture.h"
#include "resource_ids.h"
#include "zvcore_host.h"

namespace {

using namespace zvtest;

using FrameHelpTest = ArrayFrameTest;

TEST_F(FrameHelpTest, F1OnOkGoesToTheControlUnderTheMouseOnTheVisiblePage) {
  preselect({addLine(0, 0)});
  struct Case {
    const char* label;
    int typeRadio;
    int pageControl;  // under the mouse; 0: a bare spot of the page
    const wchar_t* topic;
  };
  const Case cases[] = {
      {"polar page, centre X", IDC_TYPE_POLAR, IDC_CENTER_X, L"ARRY_1088"},
      {"rectangular page, rows", IDC_TYPE_RECTANGULAR, IDC_ROWS, L"ARRY_1037"},
      {"rectangular page, bare spot", IDC_TYPE_RECTANGULAR, 0, L"ArrayDialog"},
  };
  runWithDialog([&](HWND dialog) {
    HWND ok = waitForControl(dialog, IDOK);
    HWND rectPage = GetParent(waitForControl(dialog, IDC_ROWS));
    for (const Case& c : cases) {
      SCOPED_TRACE(c.label);
      click(waitForControl(dialog, c.typeRadio));
      // A press on OK released beside it leaves the focus on OK without clicking it.
      pressOn(ok);
      releaseAt(centreOf(waitForControl(dialog, IDC_PREVIEW_PANE)));
      waitIdle();
      ASSERT_EQ(focus(), ok);
      const RECT page = windowRect(rectPage);
      moveMouseTo(c.pageControl ? centreOf(waitForControl(dialog, c.pageControl))
                                : POINT{page.right - 4, page.bottom - 4});
      const int callsBefore = zvcoreLastHelpCall().count;
      pressKey(VK_F1);
      waitIdle();
      const ZvHelpCall call = zvcoreLastHelpCall();
      EXPECT_EQ(call.count, callsBefore + 1);
      EXPECT_EQ(call.topic, c.topic);
    }
    click(waitForControl(dialog, IDCANCEL));
    waitDestroyed(dialog);
  });
}

TEST_F(FrameHelpTest, HelpButtonOpensTheDialogTopic) {
  runWithDialog([&](HWND dialog) {
    click(waitForControl(dialog, IDHELP));
    waitIdle();
    const ZvHelpCall call = zvcoreLastHelpCall();
    EXPECT_EQ(call.count, 1);
    EXPECT_EQ(call.topic, moduleText(IDS_HELP_TOPIC));
    EXPECT_TRUE(call.helpFile.empty());
    EXPECT_EQ(call.command, 0);
    click(waitForControl(dialog, IDCANCEL));
    waitDestroyed(dialog);
  });
}

}  // namespace
