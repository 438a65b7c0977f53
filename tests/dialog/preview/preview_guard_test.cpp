// What stops a preview before anything is drawn (too many items, a value a page refuses, no
// drawing to preview in), with the dialog in view throughout and no transaction left open;
// and a transaction that someone else opened while the question waited, which the preview
// neither ends nor aborts.
#include <memory>

#include "preview_fixture.h"
#include "resource_ids.h"
#include "script_input.h"
#include "zvcore_documents.h"
#include "zvcore_selection.h"
#include "zvcore_variables.h"

namespace {

using namespace zvtest;

using ArrayPreviewGuards = ArrayPreviewTest;

TEST_F(ArrayPreviewGuards, RefusedValuesWarnAndDrawNothing) {
  struct Case {
    const char* label;
    const wchar_t* rows;
    UINT warning;
    std::vector<std::wstring> warningValues;
  };
  // clang-format off
  const Case cases[] = {
      {"too many items", L"5", IDS_TOO_MANY, {L"20", L"10"}},
      {"rows the page refuses", L"x", IDS_COUNT_OUT_OF_RANGE, {L"1", L"32767"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    startAfresh();
    ShareZVSysVar::setMAXARRAY(10);
    preselect({addLine(0, 0)});
    const std::string before = drawingText();
    runWithDialog([&](HWND dialog) {
      typeInto(waitForControl(dialog, IDC_ROWS), c.rows);
      click(waitForControl(dialog, IDC_PREVIEW_BUTTON));
      waitUntil(messageBoxOpen, "the warning");
      EXPECT_TRUE(isVisible(dialog)) << "the dialog stays in view under the warning";
      EXPECT_EQ(answerWarning(), moduleText(c.warning, c.warningValues));
      regainForeground(dialog);
      EXPECT_TRUE(isVisible(dialog));
      EXPECT_FALSE(questionWaiting());
      EXPECT_EQ(drawingText(), before);
      EXPECT_EQ(openTransactions(), 0);
      click(waitForControl(dialog, IDCANCEL));
      waitDestroyed(dialog);
    });
    EXPECT_EQ(entityCount(), 1u);
    EXPECT_EQ(zvcoreLiveSelectionSetCount(), 0);
  }
}

// The host closed its drawing while the dialog was open: Preview does nothing at all.
TEST_F(ArrayPreviewGuards, WithoutADrawingPreviewDoesNothing) {
  preselect({addLine(0, 0)});
  UiThreadHelper host;
  std::unique_ptr<ZvDbDatabase> closed;
  runWithDialog([&](HWND dialog) {
    host.run([&] { closed = zvdbHostApplicationServices()->replaceWorkingDatabase(nullptr); });
    click(waitForControl(dialog, IDC_PREVIEW_BUTTON));
    EXPECT_FALSE(previewStartedWithin(dialog, Timeout{1000}));
    EXPECT_EQ(openTransactions(), 0);
    host.run([&] { zvdbHostApplicationServices()->replaceWorkingDatabase(std::move(closed)); });
    click(waitForControl(dialog, IDCANCEL));
    waitDestroyed(dialog);
  });
  EXPECT_EQ(entityCount(), 1u);
}

// The transaction is opened, SNAPANG changed and the pickfirst set cleared on the UI thread
// just before the answer is given, as a reactor of the host might.
TEST_F(ArrayPreviewGuards, TransactionOpenedMeanwhileIsLeftOpen) {
  struct Case {
    const char* label;
    ZvInputEvent answer;
    bool keeps;
  };
  const Case cases[] = {
      {"Enter", ScriptInput::line(L""), true},
      {"Escape", ScriptInput::escape(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    startAfresh();
    ShareZVSysVar::setSNAPANG(0.25);
    const std::vector<ZvDbObjectId> selected = {addLine(0, 0)};
    preselect(selected);
    ZvTransactionManager* transactions = zvDocManagerPtr()->curDocument()->transactionManager();
    ZvTransaction* theirs = nullptr;
    ScriptInput script({c.answer});
    script.beforeEachResponse([&] {
      theirs = transactions->startTransaction();
      ShareZVSysVar::setSNAPANG(1.0);
      zv_name none = {0, 0};
      zvedSSSetFirst(none, none);
    });
    runWithDialog([&](HWND dialog) {
      click(waitForControl(dialog, IDC_PREVIEW_BUTTON));
      if (c.keeps) {
        waitDestroyed(dialog);
        return;
      }
      waitForDialogBack(dialog);
      EXPECT_DOUBLE_EQ(ShareZVSysVar::getSNAPANG(), 0.25);
      EXPECT_EQ(zvcorePickfirstEntities(), selected) << "the selection gripped again";
      click(waitForControl(dialog, IDCANCEL));
      waitDestroyed(dialog);
    });
    ASSERT_NE(theirs, nullptr);
    EXPECT_EQ(transactions->topTransaction(), theirs);
    EXPECT_EQ(openTransactions(), 2) << "the preview's own stays open under theirs";
    EXPECT_EQ(entityCount(), 4u * 4u) << "the preview's array is not taken away from under theirs";
    transactions->abortTransaction();
    transactions->abortTransaction();
    EXPECT_EQ(entityCount(), 1u);
  }
}

}  // namespace
