// The objects the Array dialog works on: the selection made before the command without
// the objects on locked layers, a new selection with the dialog stepped aside, and the
// count and the OK and Preview buttons that follow it.
#include <atomic>

#include "frame_fixture.h"
#include "resource_ids.h"
#include "script_input.h"
#include "zvcore_selection.h"

namespace {

using namespace zvtest;

struct SelectionState {
  std::wstring count;
  bool okEnabled;
  bool previewEnabled;
};

// Every read waits for its control first, so this may be called as soon as the dialog is up.
SelectionState readSelectionState(HWND dialog) {
  return {windowText(waitForControl(dialog, IDC_SELECTION_COUNT)),
          isEnabled(waitForControl(dialog, IDOK)),
          isEnabled(waitForControl(dialog, IDC_PREVIEW_BUTTON))};
}

// One number settles all three values: 2 expects the count text filled with "2" and both buttons
// enabled, while 0 expects "0" and both disabled.
void expectState(const SelectionState& state, int count) {
  EXPECT_EQ(state.count, moduleText(IDS_SELECTION_COUNT, {std::to_wstring(count)}));
  EXPECT_EQ(state.okEnabled, count != 0);
  EXPECT_EQ(state.previewEnabled, count != 0);
}

// Waiting for the window to go keeps the script from returning while the dialog is still closing.
void cancelDialog(HWND dialog) {
  click(waitForControl(dialog, IDCANCEL));
  waitDestroyed(dialog);
}

using FrameSelectionTest = ArrayFrameTest;

// The drawing holds a line that is never preselected, so a count of 0 shows that objects in the
// drawing don't count by themselves.
TEST_F(FrameSelectionTest, NothingSelectedBeforeTheCommandLeavesOkAndPreviewDisabled) {
  addLine(0, 0);
  runWithDialog([&](HWND dialog) {
    expectState(readSelectionState(dialog), 0);
    cancelDialog(dialog);
  });
  EXPECT_EQ(zvcoreLiveSelectionSetCount(), 0);
}

TEST_F(FrameSelectionTest, ObjectsOnLockedLayersLeaveThePreselectionWithOneWarning) {
  const ZvDbObjectId locked = addLayer(L"Locked", true);
  preselect({addLine(0, 0), addLine(0, 2, locked), addLine(0, 4)});
  runArrayClassic([&] {
    // The warning comes before the dialog and has to be answered first. One of the three lines is
    // on the locked layer, hence "1" and "3", and 2 remain.
    EXPECT_EQ(answerWarning(), moduleText(IDS_LOCKED_LAYER_OBJECTS, {L"1", L"3"}));
    HWND dialog = waitForArrayDialog();
    // Once the dialog is idle, a second warning would already be open for the check below to find.
    waitIdle();
    expectState(readSelectionState(dialog), 2);
    EXPECT_FALSE(messageBoxOpen());
    cancelDialog(dialog);
  });
  EXPECT_EQ(zvcoreLiveSelectionSetCount(), 0);
}

// Each case starts with one object selected before the command, so OK and Preview start
// enabled and the new selection replaces it.
TEST_F(FrameSelectionTest, SelectObjectsReplacesTheSelectionWithTheDialogAside) {
  const ZvDbObjectId locked = addLayer(L"Locked", true);
  addLine(0, 0);
  addLine(0, 2);
  addLine(10, 0, locked);
  addLine(10, 2, locked);
  // This line lies outside both windows, so a selection that was added to instead of replaced
  // would show 3, 1 and 1 rather than 2, 0 and 0.
  const ZvDbObjectId preselected = addLine(30, 0);
  struct Case {
    const char* label;
    const wchar_t* window;  // the selection typed at the prompt; empty: none
    int count;
    const wchar_t* warning;  // the filled-in counts of the locked-layer warning, if any
  };
  const Case cases[] = {
      {"two usable objects", L"W -1,-1 5,5", 2, nullptr},
      {"only objects on locked layers", L"W 9,-1 15,5", 0, L"2"},
      {"nothing selected", nullptr, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    preselect({preselected});
    std::vector<ZvInputEvent> responses;
    if (c.window) responses.push_back(ScriptInput::line(c.window));
    // The empty line ends the selection, so a case with a window takes two responses and the one
    // without takes a single response.
    responses.push_back(ScriptInput::line(L""));
    ScriptInput input(responses);
    // The script stores the handle while the callback reads it on the UI thread, hence the atomic.
    std::atomic<HWND> shownDialog{nullptr};
    bool shownWhileSelecting = false;
    size_t pickfirstWhileSelecting = 0;
    // Both results accumulate over the prompts, so a bad one at the first prompt isn't overwritten
    // by a good one at the second.
    input.beforeEachResponse([&] {
      shownWhileSelecting = shownWhileSelecting || IsWindowVisible(shownDialog.load());
      pickfirstWhileSelecting += zvcorePickfirstEntities().size();
    });
    runWithDialog([&](HWND dialog) {
      expectState(readSelectionState(dialog), 1);
      // Stored before the click: a null handle counts as not visible, and the check would then
      // pass without looking at the dialog.
      shownDialog = dialog;
      HWND selectButton = waitForControl(dialog, IDC_SELECT_OBJECTS);
      click(selectButton);
      if (c.warning) {
        EXPECT_EQ(answerWarning(), moduleText(IDS_LOCKED_LAYER_OBJECTS, {c.warning, c.warning}));
      }
      waitVisible(dialog);
      regainForeground(dialog);
      expectState(readSelectionState(dialog), c.count);
      waitFocus(selectButton);
      cancelDialog(dialog);
    });
    EXPECT_EQ(input.prompts().size(), responses.size());
    EXPECT_FALSE(shownWhileSelecting);
    EXPECT_EQ(pickfirstWhileSelecting, 0u);
    EXPECT_EQ(zvcoreLiveSelectionSetCount(), 0);
  }
}

TEST_F(FrameSelectionTest, EscapeAtTheSelectionPromptCancelsTheDialog) {
  preselect({addLine(0, 0)});
  ScriptInput input({ScriptInput::escape()});
  runWithDialog([&](HWND dialog) {
    click(waitForControl(dialog, IDC_SELECT_OBJECTS));
    // Nothing clicks Cancel here; Escape at the prompt alone has to end the dialog.
    waitDestroyed(dialog);
  });
  EXPECT_EQ(input.prompts().size(), 1u);
  EXPECT_TRUE(zvcorePickfirstEntities().empty());
  EXPECT_EQ(entityCount(), 1u);
  EXPECT_EQ(zvcoreLiveSelectionSetCount(), 0);
}

}  // namespace
