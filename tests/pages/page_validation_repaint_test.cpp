// A whole-page check commits every edited value at once without repainting the preview for
// each; a value committed on its own repaints it.
#include <gtest/gtest.h>

#include <atomic>

#include "page_fixture.h"
#include "resource_ids.h"

namespace zvtest {
namespace {

// Counts the paints the pane receives; a synchronous repaint is sent, so the hook on the
// dialog's thread sees it.
HWND countedPane = nullptr;
std::atomic<int> panePaints{0};

LRESULT CALLBACK sentMessages(int code, WPARAM wParam, LPARAM lParam) {
  const CWPSTRUCT* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (code >= 0 && message->hwnd == countedPane && message->message == WM_PAINT) ++panePaints;
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK queuedMessages(int code, WPARAM wParam, LPARAM lParam) {
  const MSG* message = reinterpret_cast<const MSG*>(lParam);
  if (code >= 0 && wParam == PM_REMOVE && message->hwnd == countedPane && message->message == WM_PAINT)
    ++panePaints;
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

using PageValidationRepaintTest = RectangularPageTest;

TEST_F(PageValidationRepaintTest, TheWholePageCheckDoesNotRepaintThePreview) {
  runWithDialog([&](HWND dialog) {
    countedPane = waitForControl(dialog, IDC_PREVIEW_PANE);
    const DWORD uiThread = GetWindowThreadProcessId(dialog, nullptr);
    HHOOK sent = SetWindowsHookExW(WH_CALLWNDPROC, sentMessages, nullptr, uiThread);
    HHOOK queued = SetWindowsHookExW(WH_GETMESSAGE, queuedMessages, nullptr, uiThread);
    ASSERT_NE(sent, nullptr);
    ASSERT_NE(queued, nullptr);

    HWND rowOffset = waitForControl(dialog, IDC_ROW_OFFSET);
    HWND columnOffset = waitForControl(dialog, IDC_COLUMN_OFFSET);
    enterText(columnOffset, L"-2");
    waitIdle();
    EXPECT_GT(panePaints.load(), 0) << "a value committed on its own repaints the preview";

    replaceText(columnOffset, L"3");
    replaceText(rowOffset, L"-3");
    waitIdle();
    panePaints = 0;
    // Alt+Q is no mnemonic of the dialog: the frame checks both pages before the key goes
    // on, with the row offset edit still focused, so the whole-page check commits it.
    pressKey('Q', kAlt);
    waitIdle();
    EXPECT_EQ(panePaints.load(), 0) << "the whole-page check repainted the preview";

    UnhookWindowsHookEx(sent);
    UnhookWindowsHookEx(queued);
    countedPane = nullptr;
    EXPECT_FALSE(messageBoxOpen());
    click(waitForControl(dialog, IDCANCEL));
    waitDestroyed(dialog);
  });
}

}  // namespace
}  // namespace zvtest
