// Either page in the real Array dialog: a selected line far from the origin (so that typed
// points never snap to it), typing into edits, and what the host shows of the values.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "frame_fixture.h"

namespace zvtest {

class PageTest : public ArrayFrameTest {
 protected:
  void SetUp() override;
  // Waits until the dialog's thread has the keyboard focus on window (script thread).
  void waitFocus(HWND window) const;
  // Replaces an edit's whole text by typing, an empty text included. The edit is clicked
  // only when it does not have the focus.
  void replaceText(HWND edit, const std::wstring& text) const;
  // Replaces the text and leaves the edit with Tab, so that it checks and commits it.
  void enterText(HWND edit, const std::wstring& text) const;
  // Leaves each enabled edit without typing: clicked, then left with Tab; and at the end a
  // click on a bare spot of the page that holds the first.
  void passThroughEdits(HWND dialog, const std::vector<int>& edits) const;
  // Passes through the edits as above and expects no text changed, no warning and no
  // repaint of the preview.
  void expectPassingThroughChangesNothing(HWND dialog, const std::vector<int>& edits) const;
  // Picks start from the values a dialog opens with: the module is loaded afresh and the
  // line selected again.
  void startOver();

  // Where the selected line starts.
  static constexpr double kLineX = 100.0;
  static constexpr double kLineY = 100.0;
};

using RectangularPageTest = PageTest;

// The arguments of the last run of the array command (empty when it did not run).
std::vector<std::wstring> arrayArguments();
// The counts and the distances the last array command was given.
std::wstring commandRows();
std::wstring commandColumns();
std::wstring commandRowDistance();
std::wstring commandColumnDistance();
// The number texts the module gives the host (16 decimals) and the host's display text.
std::wstring commandNumber(double value);
std::wstring displayedDistance(double value);

// The texts of the edits, in the order given.
std::vector<std::wstring> editTexts(HWND dialog, const std::vector<int>& edits);
// Clicks Cancel and waits until the dialog has gone.
void closeWithCancel(HWND dialog);

// Whether the edit's whole text is selected.
bool wholeTextSelected(HWND edit);
// Whether a line of the drawing starts at (x, y).
bool lineStartsAt(double x, double y);

}  // namespace zvtest
