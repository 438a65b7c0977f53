// The answers to the preview's question: Enter and a right click keep the array shown in
// the drawing and end the dialog as OK does; Escape, a letter and a pick take the array
// away exactly and bring the dialog back with its values, the selection gripped and
// SNAPANG as it was, the memory untouched. Both kinds of array, the mnemonic typed while an
// edit holds a new value, and the drawing's snap angle switched around each run without a
// trace in the drawing or its undo steps.
#include <functional>
#include <vector>

#include "preview_fixture.h"
#include "resource_ids.h"
#include "zvcore_documents.h"
#include "zvcore_selection.h"
#include "zvcore_variables.h"

namespace {

using namespace zvtest;

constexpr double kOpenSnapAngle = 0.25;

using ArrayPreviewAnswers = ArrayPreviewTest;

TEST_F(ArrayPreviewAnswers, EachAnswerKeepsOrTakesAwayTheArray) {
  struct Case {
    const char* label;
    std::function<void(HWND main)> answer;
    bool keeps;
  };
  const POINT inView{300, 250};
  // clang-format off
  const Case cases[] = {
      {"Enter", [](HWND) { pressKey(VK_RETURN); }, true},
      {"a right click", [&](HWND main) { clickClient(main, inView, MouseButton::Right); }, true},
      {"Escape", [](HWND) { pressKey(VK_ESCAPE); }, false},
      {"a letter", [](HWND) { typeText(L"x"); }, false},
      {"a pick", [&](HWND main) { clickClient(main, inView); }, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    startAfresh();
    ShareZVSysVar::setSNAPANG(kOpenSnapAngle);
    const std::vector<ZvDbObjectId> selected = {addLine(0, 0), addLine(0, 2)};
    preselect(selected);
    const std::string before = drawingText();
    runWithDialog([&](HWND dialog) {
      HWND rows = waitForControl(dialog, IDC_ROWS);
      typeInto(rows, L"2");
      previewAndWaitForQuestion(dialog);
      EXPECT_EQ(entityCount(), 2u * 2u * 4u) << "the array in the drawing while the question waits";
      EXPECT_EQ(openTransactions(), 1);
      c.answer(mainWindow());
      if (c.keeps) {
        waitDestroyed(dialog);
        return;
      }
      waitForDialogBack(dialog);
      EXPECT_EQ(entityCount(), 2u);
      EXPECT_EQ(drawingText(), before) << "the drawing exactly as before the preview";
      EXPECT_EQ(openTransactions(), 0);
      EXPECT_EQ(zvcorePickfirstEntities(), selected) << "the selection gripped again";
      EXPECT_DOUBLE_EQ(ShareZVSysVar::getSNAPANG(), kOpenSnapAngle);
      EXPECT_EQ(windowText(rows), L"2");
      EXPECT_TRUE(isEnabled(waitForControl(dialog, IDC_PREVIEW_BUTTON)));
      click(waitForControl(dialog, IDCANCEL));
      waitDestroyed(dialog);
    });
    EXPECT_EQ(entityCount(), c.keeps ? 16u : 2u);
    EXPECT_EQ(openTransactions(), 0);
    EXPECT_EQ(zvcoreLiveSelectionSetCount(), 0);
    EXPECT_DOUBLE_EQ(ShareZVSysVar::getSNAPANG(), kOpenSnapAngle);
    EXPECT_EQ(rowsOfNextDialog(), c.keeps ? L"2" : L"4") << "only a kept preview is remembered";
  }
}

TEST_F(ArrayPreviewAnswers, ChangedAfterAPreviewOnlyTheSecondArrayStays) {
  preselect({addLine(0, 0)});
  runWithDialog([&](HWND dialog) {
    HWND rows = waitForControl(dialog, IDC_ROWS);
    typeInto(rows, L"2");
    previewAndWaitForQuestion(dialog);
    pressKey(VK_ESCAPE);
    waitForDialogBack(dialog);
    typeInto(rows, L"3");
    previewAndWaitForQuestion(dialog);
    EXPECT_EQ(entityCount(), 3u * 4u);
    pressKey(VK_RETURN);
    waitDestroyed(dialog);
  });
  EXPECT_EQ(entityCount(), 3u * 4u);
  EXPECT_EQ(openTransactions(), 0);
  EXPECT_EQ(zvcoreLiveSelectionSetCount(), 0);
}

// SNAPANG lives in the drawing's header, which undo marks keep: switched to the array angle
// for each run and back, through a preview taken back and one kept, it leaves the header
// as the user had it and adds no step, so one UNDO takes back the whole ARRAYCLASSIC and
// REDO brings the array back, SNAPANG as the user had it both times.
TEST_F(ArrayPreviewAnswers, SnapAngleSwitchedAroundTheRunsLeavesNoTrace) {
  ShareZVSysVar::setSNAPANG(kOpenSnapAngle);
  preselect({addLine(0, 0)});
  const std::string before = drawingText();
  const int steps = zvcoreUndoGroupCount();
  runWithDialog([&](HWND dialog) {
    typeInto(waitForControl(dialog, IDC_ARRAY_ANGLE), L"30");
    typeInto(waitForControl(dialog, IDC_ROWS), L"2");
    previewAndWaitForQuestion(dialog);
    pressKey(VK_ESCAPE);
    waitForDialogBack(dialog);
    previewAndWaitForQuestion(dialog);
    pressKey(VK_RETURN);
    waitDestroyed(dialog);
  });
  ASSERT_EQ(entityCount(), 2u * 4u);
  EXPECT_DOUBLE_EQ(ShareZVSysVar::getSNAPANG(), kOpenSnapAngle);
  EXPECT_EQ(zvcoreUndoGroupCount(), steps + 1) << "ARRAYCLASSIC is one step";
  const std::string arrayed = drawingText();
  ASSERT_EQ(zvcoreUndo(), ZV_NORMAL);
  EXPECT_EQ(drawingText(), before) << "the header with the user's SNAPANG too";
  EXPECT_DOUBLE_EQ(ShareZVSysVar::getSNAPANG(), kOpenSnapAngle);
  ASSERT_EQ(zvcoreRedo(), ZV_NORMAL);
  EXPECT_EQ(drawingText(), arrayed);
  EXPECT_DOUBLE_EQ(ShareZVSysVar::getSNAPANG(), kOpenSnapAngle);
}

// The polar page opens with 4 items over a full turn.
TEST_F(ArrayPreviewAnswers, PolarArrayPreviewedAndKept) {
  preselect({addLine(3, 0)});
  runWithDialog([&](HWND dialog) {
    click(waitForControl(dialog, IDC_TYPE_POLAR));
    waitIdle();
    previewAndWaitForQuestion(dialog);
    EXPECT_EQ(entityCount(), 4u);
    pressKey(VK_RETURN);
    waitDestroyed(dialog);
  });
  EXPECT_EQ(entityCount(), 4u);
  EXPECT_EQ(openTransactions(), 0);
  runWithDialog([&](HWND dialog) {
    EXPECT_TRUE(isChecked(waitForControl(dialog, IDC_TYPE_POLAR)))
        << "the kept preview's type remembered";
    click(waitForControl(dialog, IDCANCEL));
    waitDestroyed(dialog);
  });
}

// Alt and the mnemonic while the rows edit still holds the typed value: the preview shows
// that value, as OK would build it.
TEST_F(ArrayPreviewAnswers, MnemonicWhileTheRowsEditHoldsANewValue) {
  preselect({addLine(0, 0)});
  runWithDialog([&](HWND dialog) {
    typeInto(waitForControl(dialog, IDC_ROWS), L"3");
    pressKey('V', kAlt);
    waitUntil([&] { return questionWaiting() && !IsWindowVisible(dialog); },
              "the preview's question");
    waitIdle();
    EXPECT_EQ(entityCount(), 3u * 4u);
    if (GetForegroundWindow() != mainWindow()) bringToForeground(mainWindow());
    pressKey(VK_RETURN);
    waitDestroyed(dialog);
  });
  EXPECT_EQ(entityCount(), 3u * 4u);
}

}  // namespace
