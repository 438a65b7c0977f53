// The polar page in the real Array dialog: opened on the polar type, its method chosen with
// the keyboard, its edits read as the user sees them, and the polar array the host made.
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "page_fixture.h"

namespace zvtest {

class PolarPageTest : public PageTest {
 protected:
  // Runs the dialog switched to the polar type, with the script starting once its page is
  // shown.
  void runOnPolarPage(const std::function<void(HWND dialog)>& script);
  // Chooses a method in the method list with the keyboard, as the user would, with one
  // selection change only.
  void chooseMethod(HWND dialog, int method) const;
  // Clicks More and waits for the base point section.
  void expand(HWND dialog) const;
  // Expands and unchecks the default base point, so that the base point can be typed.
  void typeBasePoint(HWND dialog) const;
  // Types the text, leaves the edit with Tab, and expects the warning with the focus back
  // on focusId and the typed text kept for correcting.
  void expectRefused(HWND dialog, int editId, const std::wstring& text, const std::wstring& warning,
                     int focusId) const;
  // Clicks a button and waits until the dialog is back from its pick.
  void clickPick(HWND dialog, int button) const;
};

// The polar page's window.
HWND polarPage(HWND dialog);

// The lines of the drawing as start and end points.
struct DrawnLine {
  double x1, y1, x2, y2;
};
std::vector<DrawnLine> drawnLines();
// The line from (x, y) one unit to the right turned about (cx, cy), or moved with its
// start travelling the circle, for each angle of steps.
std::vector<DrawnLine> polarCopies(DrawnLine original, double cx, double cy, double baseX,
                                   double baseY, const std::vector<double>& angles, bool rotated);
// Whether both sets hold the same lines in any order, to 1e-6.
::testing::AssertionResult sameLines(const std::vector<DrawnLine>& actual,
                                     const std::vector<DrawnLine>& expected);

}  // namespace zvtest
