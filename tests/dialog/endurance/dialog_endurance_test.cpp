// A thousand runs of the Array dialog in one host process leave nothing behind. Each run
// opens ARRAYCLASSIC on a pre-selected line, types a value, switches the type there and
// back, previews and takes the preview back, and cancels, all by keys; every hundredth run ends
// with OK instead. Each run's undo trace is the same as the first run's of its kind, and a
// cancelled run's is its command's undo group alone (the preview taken back leaves nothing);
// the trace is then cleared, since the host keeps undo history without limit by design. The
// process's counts after run 100 and after run 1000 are compared, so that what the first runs set
// up once (fonts, caches, remembered values) does not count as a leak.
#include <memory>
#include <string>

#include "preview_fixture.h"
#include "process_resources.h"
#include "resource_ids.h"
#include "zvcore_documents.h"
#include "zvcore_host.h"
#include "zvcore_input.h"
#include "zvcore_journal.h"
#include "zvdb.h"

namespace {

using namespace zvtest;

constexpr int kRuns = 1000;
constexpr int kRunsPerOk = 100;
// Heap bytes that runs 101 to 1000 may add besides what Wine's dialog manager keeps of
// each dialog (measured in the test): the copies of their nine OK runs (a few hundred
// bytes each), and the C runtime's and Wine's own bookkeeping, which moves by a few
// kilobytes. A leak of one small string a run exceeds it.
constexpr long long kHeapTolerance = 32 * 1024;
// GDI objects that Wine makes lazily for its controls (fonts, brushes) and then keeps:
// they level off at about 15 more than after run 100, where that run comes early. A leak
// of one object a run exceeds it by far.
constexpr long long kGdiTolerance = 32;
// Object handles taken ahead of the runs: each preview takes 7 (2 rows by 4 columns of one
// line, less the original), about 7000 in all.
constexpr int kHandlesAhead = 20000;

// What one run left in the host's undo state and the drawing. Open transactions are taken
// here because resetting the undo state after each run also drops them.
struct UndoTrace {
  long long groups = 0;
  long long records = 0;
  long long openTransactions = 0;
  long long entitiesMade = 0;
  bool operator==(const UndoTrace&) const = default;
};

std::string describe(const UndoTrace& trace) {
  return "undo groups " + std::to_string(trace.groups) + ", records " +
         std::to_string(trace.records) + ", open transactions " +
         std::to_string(trace.openTransactions) + ", entities made " +
         std::to_string(trace.entitiesMade);
}

class DialogEndurance : public ArrayPreviewTest {
 protected:
  // One run of the dialog; ends with OK when ok, else with Cancel.
  void runOnce(bool ok) {
    preselect({line_});
    runWithDialog([&](HWND dialog) {
      try {
        // The keys of the dialog's mnemonics rather than clicks: a thousand runs through
        // the mouse would spend most of their time waiting for each move to settle.
        HWND rows = waitForControl(dialog, IDC_ROWS);
        pressKey('W', kAlt);
        waitFocus(rows);
        typeText(L"2");
        waitUntil([&] { return windowText(rows) == L"2"; }, "the rows typed");
        pressKey('O', kAlt);
        waitUntil([&] { return isVisible(waitForControl(dialog, IDC_CENTER_X)); },
                  "the polar page");
        pressKey('R', kAlt);
        waitUntil([&] { return isVisible(rows); }, "the rectangular page");
        pressKey('V', kAlt);
        waitForQuestion(dialog);
        pressKey(VK_ESCAPE);
        waitForDialogBack(dialog);
        if (ok)
          click(waitForControl(dialog, IDOK));
        else
          pressKey(VK_ESCAPE);
        waitDestroyed(dialog);
      } catch (const DriverError&) {
        ADD_FAILURE() << "message boxes open: " << toUtf8(messageBoxTexts());
        throw;
      }
    });
    // The journal keeps every command run by design; only a leak should grow.
    zvcoreClearCommandJournal();
  }

  // The drawing never reuses a handle, so each preview's copies take new slots in its
  // table of objects: grown once past what the runs take, the table no longer grows.
  static void growHandleTable() {
    ZvDbDatabase& drawing = *zvdbHostApplicationServices()->workingDatabase();
    const ZvDbUndoMark before = drawing.beginUndoMark();
    for (int index = 0; index < kHandlesAhead; ++index) {
      ASSERT_EQ(drawing.appendEntity(std::make_unique<ZvDbPoint>(ZvGePoint3d{0, 0, 0})), ZvDb::kOk);
    }
    ASSERT_EQ(drawing.rollbackTo(before), ZvDb::kOk);
  }

  // What the run left in the undo history, which is then emptied.
  static UndoTrace takeUndoTrace() {
    ZvDbDatabase& drawing = *zvdbHostApplicationServices()->workingDatabase();
    const UndoTrace trace{zvcoreUndoGroupCount(), static_cast<long long>(drawing.undoRecordCount()),
                          openTransactions()};
    zvcoreResetDocuments();
    drawing.clearUndoLog();
    return trace;
  }

  // Heap bytes that Wine keeps of the dialogs it makes and destroys, whoever makes them
  // (on Wine 8 some 24-byte blocks a dialog: 1 for the frame's template, 6 and 10 for the
  // pages'): the templates of one run made by the plain dialog manager, without the class
  // library or the module, per run.
  long long wineHeapCostPerRun() const {
    HMODULE resources = LoadLibraryExW((applicationFolder() + L"ZvArrayRes.dll").c_str(), nullptr,
                                       LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    const auto runTemplates = [&] {
      for (int id : {IDD_ARRAY_FRAME, IDD_ARRAY_FRAME_COMPACT, IDD_RECT_PAGE, IDD_POLAR_PAGE}) {
        HRSRC found =
            FindResourceW(resources, MAKEINTRESOURCEW(id), reinterpret_cast<LPCWSTR>(RT_DIALOG));
        const auto* dialogTemplate =
            static_cast<LPCDLGTEMPLATEW>(LockResource(LoadResource(resources, found)));
        DestroyWindow(CreateDialogIndirectParamW(resources, dialogTemplate, mainWindow(),
                                                 plainDialogProc, 0));
      }
    };
    constexpr int kWarmUp = 5, kMeasured = 100;
    for (int run = 0; run < kWarmUp; ++run) runTemplates();
    const long long before = heapBytesInUse();
    for (int run = 0; run < kMeasured; ++run) runTemplates();
    const long long cost = (heapBytesInUse() - before) / kMeasured;
    FreeLibrary(resources);
    return cost;
  }

  static INT_PTR CALLBACK plainDialogProc(HWND, UINT message, WPARAM, LPARAM) {
    return message == WM_INITDIALOG;
  }

  static std::wstring messageBoxTexts() {
    std::wstring texts;
    for (HWND window : topLevelWindows()) {
      if (isMessageBox(window)) texts += L"\"" + MessageBoxWindow(window).text() + L"\" ";
    }
    return texts;
  }

  // The command line keeps its most recent text up to a limit: filled past it once, its
  // buffer has its final size and no longer grows with the runs.
  static void fillCommandLineToItsLimit() {
    const std::wstring chunk(64 * 1024, L'.');
    size_t before = 0;
    size_t after = zvcoreCommandLineText().size();
    while (after >= before) {
      before = after;
      zvedPrompt(chunk.c_str());
      after = zvcoreCommandLineText().size();
    }
  }

  ZvDbObjectId line_;
};

TEST_F(DialogEndurance, AThousandRunsLeaveNothingBehind) {
  line_ = addLine(0, 0);
  growHandleTable();
  fillCommandLineToItsLimit();
  takeUndoTrace();
  const long long wineCost = wineHeapCostPerRun();
  UndoTrace cancelTrace, okTrace;
  ProcessResources afterFirstOk;
  HeapBlockSizes blocksAfterFirstOk;
  size_t entitiesBefore = entityCount();
  for (int run = 1; run <= kRuns; ++run) {
    const bool ok = run % kRunsPerOk == 0;
    runOnce(ok);
    const size_t entities = entityCount();
    UndoTrace trace = takeUndoTrace();
    trace.entitiesMade = static_cast<long long>(entities - entitiesBefore);
    entitiesBefore = entities;
    UndoTrace& expected = ok ? okTrace : cancelTrace;
    if (run == 1 || run == kRunsPerOk) expected = trace;
    if (HasFailure() || !(trace == expected) || trace.openTransactions != 0) {
      ADD_FAILURE() << "run " << run << (ok ? " (OK)" : " (Cancel)") << ": " << describe(trace)
                    << "; the first such run: " << describe(expected) << "\n"
                    << describe(takeProcessResources());
      return;
    }
    if (run == kRunsPerOk) {
      // The sizes first, so that their own map is in both heap counts.
      blocksAfterFirstOk = heapBlockSizes();
      afterFirstOk = takeProcessResources();
    }
  }
  const ProcessResources last = takeProcessResources();
  const std::string counts =
      "after run 100:\n" + describe(afterFirstOk) + "after run " + std::to_string(kRuns) + ":\n" +
      describe(last, &afterFirstOk) + "GDI objects by type: " + gdiObjectTypes() +
      "\nheap blocks that grew most: " + grownBlockSizes(blocksAfterFirstOk, heapBlockSizes()) +
      "\n";
  EXPECT_GT(cancelTrace.groups, 0) << "the undo history was read";
  EXPECT_EQ(cancelTrace.records, cancelTrace.groups)
      << "a cancelled run keeps one mark per undo group and nothing of its previews";
  EXPECT_EQ(cancelTrace.entitiesMade, 0);
  EXPECT_GT(okTrace.entitiesMade, 0);
  EXPECT_EQ(last.selectionSets, 0) << counts;
  EXPECT_EQ(last.openTransactions, 0) << counts;
  EXPECT_LE(last.gdiObjects - afterFirstOk.gdiObjects, kGdiTolerance) << counts;
  EXPECT_EQ(last.windows, afterFirstOk.windows) << counts;
  EXPECT_LE(last.heapBytes - afterFirstOk.heapBytes,
            (kRuns - kRunsPerOk) * wineCost + kHeapTolerance)
      << counts << "Wine keeps " << wineCost << " heap bytes of the dialogs of each run\n";
}

}  // namespace
