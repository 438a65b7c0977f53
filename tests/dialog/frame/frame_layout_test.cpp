// The Array dialog's layout: it opens at the compact height with both pages over the
// compact page area, the type radios switch which page is shown and enabled, and the
// polar page says in which sense angles turn.
#include "frame_fixture.h"
#include "resource_ids.h"
#include "zvcore_variables.h"

namespace {

using namespace zvtest;

// Checks the dialog's size, its two pages and its angle note by opening it, comparing windows on
// the script thread and closing it again. A page is found as the parent of a control it holds: the
// rows edit stands for the rectangular page, the centre X edit for the polar one. The expected
// height and texts come from the resource library at run time, so they follow its contents. Each
// script has to close its dialog, or the command would not return to the test.
HWND pageHolding(HWND dialog, int controlId) {
  return GetParent(waitForControl(dialog, controlId));
}

// The height of a window made from template 150 of the resource library.
int compactTemplateHeight() {
  HMODULE library = LoadLibraryExW((applicationFolder() + L"ZvArrayRes.dll").c_str(), nullptr,
                                   LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  HRSRC resource = FindResourceW(library, MAKEINTRESOURCEW(IDD_ARRAY_FRAME_COMPACT),
                                 reinterpret_cast<LPCWSTR>(RT_DIALOG));
  auto dialogTemplate = static_cast<LPCDLGTEMPLATEW>(LockResource(LoadResource(library, resource)));
  // Creating a window lets Windows turn the template's dialog units into pixels and add the frame,
  // so the expected height fits the font and metrics of the machine the test runs on. The
  // procedure returns FALSE to leave each message to the default handling.
  HWND window = CreateDialogIndirectParamW(
      GetModuleHandleW(nullptr), dialogTemplate, nullptr,
      [](HWND, UINT, WPARAM, LPARAM) -> INT_PTR { return FALSE; }, 0);
  const RECT rect = windowRect(window);
  DestroyWindow(window);
  FreeLibrary(library);
  return rect.bottom - rect.top;
}

using FrameLayoutTest = ArrayFrameTest;

TEST_F(FrameLayoutTest, OpensCompactWithBothPagesOverTheCompactPageArea) {
  const int expectedHeight = compactTemplateHeight();
  runWithDialog([&](HWND dialog) {
    const RECT frame = windowRect(dialog);
    EXPECT_EQ(frame.bottom - frame.top, expectedHeight);
    RECT area = rectIn(waitForControl(dialog, IDC_PAGE_AREA_COMPACT), dialog);
    InflateRect(&area, -2, -2);
    // The pages sit 2 pixels inside the area, with 5 more left free at the top. An area from (10,
    // 10) to (210, 110) gives a page from (12, 17) to (208, 108).
    area.top += 5;
    for (int control : {IDC_ROWS, IDC_CENTER_X}) {
      const RECT page = rectIn(pageHolding(dialog, control), dialog);
      EXPECT_TRUE(EqualRect(&page, &area))
          << control << ": page " << page.left << "," << page.top << " " << page.right << ","
          << page.bottom << ", area " << area.left << "," << area.top << " " << area.right << ","
          << area.bottom;
    }
    EXPECT_TRUE(isVisible(waitForControl(dialog, IDC_PAGE_AREA_COMPACT)));
    EXPECT_FALSE(isVisible(waitForControl(dialog, IDC_PAGE_AREA_FULL)));
    click(waitForControl(dialog, IDCANCEL));
    waitDestroyed(dialog);
  });
}

TEST_F(FrameLayoutTest, TypeRadiosShowAndEnableOnePageAtATime) {
  runWithDialog([&](HWND dialog) {
    HWND rectPage = pageHolding(dialog, IDC_ROWS);
    HWND polarPage = pageHolding(dialog, IDC_CENTER_X);
    const RECT opened = windowRect(dialog);
    struct Step {
      const char* label;
      int radio;
      bool polarShown;
    };
    // The dialog opens on the rectangular page, so going to polar and back covers both directions
    // of the switch.
    const Step steps[] = {{"polar", IDC_TYPE_POLAR, true},
                          {"rectangular", IDC_TYPE_RECTANGULAR, false}};
    EXPECT_TRUE(isVisible(rectPage) && isEnabled(rectPage));
    EXPECT_FALSE(isVisible(polarPage) || isEnabled(polarPage));
    for (const Step& s : steps) {
      SCOPED_TRACE(s.label);
      click(waitForControl(dialog, s.radio));
      waitIdle();
      EXPECT_TRUE(isChecked(waitForControl(dialog, s.radio)));
      EXPECT_EQ(isVisible(polarPage), s.polarShown);
      EXPECT_EQ(isEnabled(polarPage), s.polarShown);
      EXPECT_EQ(isVisible(rectPage), !s.polarShown);
      EXPECT_EQ(isEnabled(rectPage), !s.polarShown);
      const RECT now = windowRect(dialog);
      EXPECT_TRUE(EqualRect(&now, &opened));
    }
    click(waitForControl(dialog, IDCANCEL));
    waitDestroyed(dialog);
  });
}

TEST_F(FrameLayoutTest, OpensOnThePolarPageAfterAConfirmedPolarArray) {
  preselect({addLine(0, 0)});
  runWithDialog([&](HWND dialog) {
    click(waitForControl(dialog, IDC_TYPE_POLAR));
    click(waitForControl(dialog, IDOK));
    waitDestroyed(dialog);
  });
  // Nothing is selected for this second run: it only looks at the page the dialog opens on, which
  // follows from the OK in the first.
  runWithDialog([&](HWND dialog) {
    HWND rectPage = pageHolding(dialog, IDC_ROWS);
    HWND polarPage = pageHolding(dialog, IDC_CENTER_X);
    EXPECT_TRUE(isVisible(polarPage) && isEnabled(polarPage));
    EXPECT_FALSE(isVisible(rectPage) || isEnabled(rectPage));
    click(waitForControl(dialog, IDCANCEL));
    waitDestroyed(dialog);
  });
}

// A refused value stops the click that would leave it: one warning, and the radio
// clicked does nothing.
TEST_F(FrameLayoutTest, ARefusedValueStopsTheClickOnATypeRadio) {
  runWithDialog([&](HWND dialog) {
    typeInto(waitForControl(dialog, IDC_ROWS), L"x");
    // The click takes the focus from the rows edit, which has its value checked and the warning
    // shown before the radio can act.
    click(waitForControl(dialog, IDC_TYPE_POLAR));
    EXPECT_EQ(answerWarning(), moduleText(IDS_COUNT_OUT_OF_RANGE, {L"1", L"32767"}));
    regainForeground(dialog);
    // regainForeground has waited until the UI thread was idle, so a second warning for the same
    // value would be open by now.
    EXPECT_FALSE(messageBoxOpen());
    EXPECT_FALSE(isChecked(waitForControl(dialog, IDC_TYPE_POLAR)));
    EXPECT_FALSE(isVisible(pageHolding(dialog, IDC_CENTER_X)));
    // Cancel closes the dialog although the refused "x" still stands in the rows edit.
    click(waitForControl(dialog, IDCANCEL));
    waitDestroyed(dialog);
  });
}

TEST_F(FrameLayoutTest, DirectionNoteNamesThePositiveSenseFirst) {
  const std::wstring counterclockwise = moduleText(IDS_COUNTERCLOCKWISE);
  const std::wstring clockwise = moduleText(IDS_CLOCKWISE);
  struct Case {
    int angdir;
    std::wstring positive, negative;
  };
  const Case cases[] = {{0, counterclockwise, clockwise}, {1, clockwise, counterclockwise}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angdir);
    // Set before the dialog opens, with a new dialog for each case, so the note is read as it was
    // first filled in.
    ShareZVSysVar::setANGDIR(c.angdir);
    runWithDialog([&](HWND dialog) {
      // moduleText fills the placeholders in order, so swapping the two values gives a different
      // text: with ANGDIR 1 the clockwise name has to come first.
      EXPECT_EQ(windowText(waitForControl(dialog, IDC_ANGLE_DIRECTION_NOTE)),
                moduleText(IDS_ANGLE_DIRECTION_NOTE, {c.positive, c.negative}));
      click(waitForControl(dialog, IDCANCEL));
      waitDestroyed(dialog);
    });
  }
}

}  // namespace
