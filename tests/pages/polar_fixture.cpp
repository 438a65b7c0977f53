// The polar page in the real Array dialog.
#include "polar_fixture.h"

#include <cmath>
#include <sstream>

#include "resource_ids.h"
#include "zvdb.h"

namespace zvtest {

// Opens the dialog on its polar page, works its controls, and computes the lines an array should
// give so that they can be compared with the drawing. runOnPolarPage hands over to the script only
// when the page is visible and the dialog idle. expectRefused carries a bad value from typing
// through the warning to the focus afterwards. For the geometry, drawnLines reads the drawing,
// polarCopies builds the expected set from one line and a list of angles in radians, and sameLines
// pairs the two without regard to order.
void PolarPageTest::runOnPolarPage(const std::function<void(HWND dialog)>& script) {
  runWithDialog([&](HWND dialog) {
    click(waitForControl(dialog, IDC_TYPE_POLAR));
    waitVisible(polarPage(dialog));
    waitIdle();
    script(dialog);
  });
}

// Shift+Tab to the list: its mnemonic is an Alt key, which a refused value would stop.
// Home and End reach the first and the last entry in one step; the middle one is a step
// from either, so no other method's recalculation runs on the way.
void PolarPageTest::chooseMethod(HWND dialog, int method) const {
  HWND list = waitForControl(dialog, IDC_POLAR_METHOD);
  // The limit of 30 presses keeps a list that never gets the focus from looping forever; waitFocus
  // then reports it.
  for (int presses = 0; focus() != list && presses < 30; ++presses) {
    pressKey(VK_TAB, kShift);
    waitIdle();
  }
  waitFocus(list);
  const int current = static_cast<int>(SendMessageW(list, CB_GETCURSEL, 0, 0));
  if (current == method) return;
  if (method == 0)
    pressKey(VK_HOME);
  else if (method == 2)
    pressKey(VK_END);
  else
    pressKey(current == 0 ? VK_DOWN : VK_UP);
  waitUntil([&] { return SendMessageW(list, CB_GETCURSEL, 0, 0) == method; }, "the method chosen");
  waitIdle();
}

void PolarPageTest::expand(HWND dialog) const {
  click(waitForControl(dialog, IDC_MORE));
  waitVisible(waitForControl(dialog, IDC_DEFAULT_BASE_POINT));
  waitIdle();
}

void PolarPageTest::typeBasePoint(HWND dialog) const {
  expand(dialog);
  // The box is ticked when the dialog opens, so one click clears it. Call this once per dialog, as
  // a second click would tick it again.
  click(waitForControl(dialog, IDC_DEFAULT_BASE_POINT));
  waitEnabled(waitForControl(dialog, IDC_BASE_POINT_X), true);
}

void PolarPageTest::expectRefused(HWND dialog, int editId, const std::wstring& text,
                                  const std::wstring& warning, int focusId) const {
  HWND edit = waitForControl(dialog, editId);
  enterText(edit, text);
  // The warning has to be answered before the focus can be waited for, since the box holds it
  // while open.
  EXPECT_EQ(answerWarning(), warning);
  regainForeground(dialog);
  waitFocus(waitForControl(dialog, focusId));
  EXPECT_FALSE(messageBoxOpen()) << "one warning per refusal";
  // The refused text is still in the edit, so the caller has to replace it before a step that
  // checks the page.
  EXPECT_EQ(windowText(edit), text);
}

void PolarPageTest::clickPick(HWND dialog, int button) const {
  click(waitForControl(dialog, button));
  waitVisible(dialog);
  waitIdle();
}

HWND polarPage(HWND dialog) { return GetParent(waitForControl(dialog, IDC_CENTER_X)); }

std::vector<DrawnLine> drawnLines() {
  std::vector<DrawnLine> lines;
  for (const ZvDbObjectId& id : zvdbHostApplicationServices()->workingDatabase()->entityIds()) {
    ZvDbLine* line = nullptr;
    // Whatever does not open as a line is left out, so the result may be shorter than the list of
    // entities.
    if (zvdbOpenObject(line, id, ZvDb::kForRead) != ZvDb::kOk) continue;
    lines.push_back(
        {line->startPoint().x, line->startPoint().y, line->endPoint().x, line->endPoint().y});
    line->close();
  }
  return lines;
}

namespace {

void turn(double& x, double& y, double cx, double cy, double angle) {
  // Both differences are taken before x changes, as the formula for y needs the old x. A quarter
  // turn of (2,0) about (1,0) has dx = 1 and dy = 0 and gives (1,1).
  const double dx = x - cx, dy = y - cy;
  x = cx + dx * std::cos(angle) - dy * std::sin(angle);
  y = cy + dx * std::sin(angle) + dy * std::cos(angle);
}

bool sameLine(const DrawnLine& a, const DrawnLine& b) {
  return std::fabs(a.x1 - b.x1) < 1e-6 && std::fabs(a.y1 - b.y1) < 1e-6 &&
         std::fabs(a.x2 - b.x2) < 1e-6 && std::fabs(a.y2 - b.y2) < 1e-6;
}

std::string describe(const std::vector<DrawnLine>& lines) {
  std::ostringstream out;
  for (const DrawnLine& l : lines)
    out << " (" << l.x1 << "," << l.y1 << ")-(" << l.x2 << "," << l.y2 << ")";
  return out.str();
}

}  // namespace

std::vector<DrawnLine> polarCopies(DrawnLine original, double cx, double cy, double baseX,
                                   double baseY, const std::vector<double>& angles, bool rotated) {
  std::vector<DrawnLine> copies;
  for (double angle : angles) {
    DrawnLine copy = original;
    if (rotated) {
      turn(copy.x1, copy.y1, cx, cy, angle);
      turn(copy.x2, copy.y2, cx, cy, angle);
    } else {
      // Without rotation only the base point goes round the centre, and the line is shifted by as
      // much. With centre (0,0), base (2,0) and a quarter turn the base lands on (0,2), so the
      // line (2,0)-(3,0) moves to (0,2)-(1,2).
      double bx = baseX, by = baseY;
      turn(bx, by, cx, cy, angle);
      copy = {copy.x1 + bx - baseX, copy.y1 + by - baseY, copy.x2 + bx - baseX,
              copy.y2 + by - baseY};
    }
    copies.push_back(copy);
  }
  return copies;
}

::testing::AssertionResult sameLines(const std::vector<DrawnLine>& actual,
                                     const std::vector<DrawnLine>& expected) {
  // Each drawn line can be paired once only, so two expected copies in the same place need two
  // drawn lines there.
  std::vector<bool> matched(actual.size(), false);
  bool all = actual.size() == expected.size();
  for (const DrawnLine& e : expected) {
    bool found = false;
    for (size_t i = 0; i < actual.size() && !found; ++i)
      if (!matched[i] && sameLine(actual[i], e)) found = matched[i] = true;
    all = all && found;
  }
  if (all) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "drawn:" << describe(actual) << "\nexpected:" << describe(expected);
}

}  // namespace zvtest
