// Either page in the real Array dialog.
#include "page_fixture.h"

#include <cmath>
#include <cwchar>

#include "pane_watch.h"
#include "resource_ids.h"
#include "zvcore_journal.h"
#include "zvdb.h"
#include "zvdb_units.h"

namespace zvtest {

// Drives the dialog's pages with clicks and key presses, then reads what came of them from the
// edits, the command journal and the drawing. SetUp clears the journal last, so a run found there
// later belongs to the test's own steps. The command readers all go through arrayArguments and
// return a bracketed text when the run has another shape, so a failed comparison shows why.
// enterText builds on replaceText, and expectPassingThroughChangesNothing wraps passThroughEdits
// between two readings.
void PageTest::SetUp() {
  ArrayFrameTest::SetUp();
  preselect({addLine(kLineX, kLineY)});
  zvcoreClearCommandJournal();
}

void PageTest::waitFocus(HWND window) const {
  waitUntil([&] { return focus() == window; }, "the focus on " + describeWindow(window));
}

std::vector<std::wstring> arrayArguments() {
  std::vector<std::wstring> arguments;
  // Each matching run overwrites the one before, so the last one stays.
  for (const ZvCommandRun& run : zvcoreCommandJournal())
    if (run.name == L"_.-ARRAY") arguments = run.arguments;
  return arguments;
}

// Selection set, end of selection, _R, rows, columns, then the distances.
std::wstring commandRows() {
  const std::vector<std::wstring> arguments = arrayArguments();
  return arguments.size() >= 5 ? arguments[3] : L"(no rectangular run)";
}

std::wstring commandColumns() {
  const std::vector<std::wstring> arguments = arrayArguments();
  return arguments.size() >= 5 ? arguments[4] : L"(no rectangular run)";
}

std::wstring commandRowDistance() {
  const std::vector<std::wstring> arguments = arrayArguments();
  // Exactly seven, because with six arguments the position would not tell which distance is
  // missing.
  return arguments.size() == 7 ? arguments[5] : L"(no rectangular run with both distances)";
}

std::wstring commandColumnDistance() {
  const std::vector<std::wstring> arguments = arrayArguments();
  return arguments.size() == 7 ? arguments[6] : L"(no rectangular run with both distances)";
}

std::wstring commandNumber(double value) {
  wchar_t text[64];
  std::swprintf(text, 64, L"%0.16f", value);
  return text;
}

std::wstring displayedDistance(double value) {
  wchar_t text[64] = L"";
  zvdbRToS(value, -1, -1, text, 64);
  return text;
}

// Safe to use in mid test because the calls stay paired: this TearDown answers the earlier SetUp,
// and the framework's final one answers the SetUp here.
void PageTest::startOver() {
  TearDown();
  SetUp();
}

void PageTest::replaceText(HWND edit, const std::wstring& text) const {
  if (focus() != edit) {
    // Alternate ends of the edit, so that two clicks on it in a row are never one double
    // click.
    static bool leftEnd = false;
    leftEnd = !leftEnd;
    const RECT client = clientRect(edit);
    clickClient(edit, POINT{leftEnd ? client.right / 4 : client.right * 3 / 4, client.bottom / 2});
  }
  pressKey(VK_HOME);
  pressKey(VK_END, kShift);
  // Deleting with its own key is what lets an empty text work: typing nothing over a selection
  // would leave the old text.
  pressKey(VK_DELETE);
  typeText(text);
}

void PageTest::enterText(HWND edit, const std::wstring& text) const {
  replaceText(edit, text);
  pressKey(VK_TAB);
  waitIdle();
}

void PageTest::passThroughEdits(HWND dialog, const std::vector<int>& edits) const {
  for (int id : edits) {
    HWND edit = waitForControl(dialog, id);
    // A disabled edit cannot take the focus, so waitFocus would wait in vain.
    if (!isEnabled(edit)) continue;
    step("through " + std::to_string(id), [&] {
      click(edit);
      waitFocus(edit);
      pressKey(VK_TAB);
      waitIdle();
    });
  }
  // The list must not be empty. The focus goes back into the first edit, so that the click on the
  // bare spot is tried with an edit focused.
  HWND first = waitForControl(dialog, edits.front());
  click(first);
  const RECT page = windowRect(GetParent(first));
  clickAt(POINT{page.right - 4, page.bottom - 4});
  waitIdle();
}

void PageTest::expectPassingThroughChangesNothing(HWND dialog,
                                                  const std::vector<int>& edits) const {
  const std::vector<std::wstring> before = editTexts(dialog, edits);
  PaneWatch pane(waitForControl(dialog, IDC_PREVIEW_PANE));
  passThroughEdits(dialog, edits);
  EXPECT_FALSE(messageBoxOpen());
  EXPECT_EQ(editTexts(dialog, edits), before);
  EXPECT_EQ(pane.paints(), 0) << "the preview was repainted";
}

std::vector<std::wstring> editTexts(HWND dialog, const std::vector<int>& edits) {
  std::vector<std::wstring> texts;
  for (int id : edits) texts.push_back(windowText(waitForControl(dialog, id)));
  return texts;
}

void closeWithCancel(HWND dialog) {
  click(waitForControl(dialog, IDCANCEL));
  waitDestroyed(dialog);
}

bool wholeTextSelected(HWND edit) {
  DWORD start = 0, end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  // An empty edit counts as wholly selected, since start, end and length are then all 0.
  return start == 0 && end == static_cast<DWORD>(GetWindowTextLengthW(edit));
}

bool lineStartsAt(double x, double y) {
  for (const ZvDbObjectId& id : zvdbHostApplicationServices()->workingDatabase()->entityIds()) {
    ZvDbLine* line = nullptr;
    if (zvdbOpenObject(line, id, ZvDb::kForRead) != ZvDb::kOk) continue;
    const ZvGePoint3d start = line->startPoint();
    // The start point was copied out first, so the line can be closed before the comparison,
    // whichever way that goes.
    line->close();
    if (std::fabs(start.x - x) < 1e-9 && std::fabs(start.y - y) < 1e-9) return true;
  }
  return false;
}

}  // namespace zvtest
