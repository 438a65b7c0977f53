// A whole-page check commits every edited value at once without repainting the preview for
// each; a value committed on its own repaints it; leaving an edit untouched changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "page_fixture.h"
#include "pane_watch.h"
#include "resource_ids.h"

namespace zvtest {
namespace {

using PageValidationRepaintTest = RectangularPageTest;

TEST_F(PageValidationRepaintTest, TheWholePageCheckDoesNotRepaintThePreview) {
  runWithDialog([&](HWND dialog) {
    PaneWatch pane(waitForControl(dialog, IDC_PREVIEW_PANE));

    HWND rowOffset = waitForControl(dialog, IDC_ROW_OFFSET);
    HWND columnOffset = waitForControl(dialog, IDC_COLUMN_OFFSET);
    enterText(columnOffset, L"-2");
    waitIdle();
    EXPECT_GT(pane.paints(), 0) << "a value committed on its own repaints the preview";

    replaceText(columnOffset, L"3");
    replaceText(rowOffset, L"-3");
    waitIdle();
    pane.resetPaints();
    // Alt+Q is no mnemonic of the dialog: the frame checks both pages before the key goes
    // on, with the row offset edit still focused, so the whole-page check commits it.
    pressKey('Q', kAlt);
    waitIdle();
    EXPECT_EQ(pane.paints(), 0) << "the whole-page check repainted the preview";

    EXPECT_FALSE(messageBoxOpen());
    click(waitForControl(dialog, IDCANCEL));
    waitDestroyed(dialog);
  });
}

TEST_F(PageValidationRepaintTest, LeavingEditsTheUserHasNotTouchedChangesNothing) {
  const std::vector<int> edits = {IDC_ROWS, IDC_COLUMNS, IDC_ROW_OFFSET, IDC_COLUMN_OFFSET,
                                  IDC_ARRAY_ANGLE};
  runWithDialog([&](HWND dialog) {
    expectPassingThroughChangesNothing(dialog, edits);
    closeWithCancel(dialog);
  });
}

}  // namespace
}  // namespace zvtest
