// The Array dialog's Preview in the in-process host with a person answering its question.
#include "preview_fixture.h"

#include "resource_ids.h"
#include "zvcore_documents.h"
#include "zvdb_dxf.h"

namespace zvtest {

void ArrayPreviewTest::SetUp() {
  ArrayFrameTest::SetUp();
  user_ = std::make_unique<HostUserInput>(mainWindow());
}

void ArrayPreviewTest::TearDown() {
  user_.reset();
  ArrayFrameTest::TearDown();
}

void ArrayPreviewTest::startAfresh() {
  TearDown();
  SetUp();
}

bool ArrayPreviewTest::previewStartedWithin(HWND dialog, Timeout timeout) const {
  try {
    waitUntil([&] { return questionWaiting() || !IsWindowVisible(dialog) || messageBoxOpen(); },
              "the preview", timeout);
    return true;
  } catch (const DriverError&) {
    return false;
  }
}

// Wine without a window manager may hand the activation away from a dialog that has just
// come back and then take a press on it as the activation only (as the driver knows of
// message boxes): a click that started nothing at all is given again.
void ArrayPreviewTest::previewAndWaitForQuestion(HWND dialog) {
  HWND preview = waitForControl(dialog, IDC_PREVIEW_BUTTON);
  constexpr int kAttempts = 3;
  for (int attempt = 1; attempt <= kAttempts; ++attempt) {
    regainForeground(dialog);
    click(preview);
    if (previewStartedWithin(dialog, Timeout{1000})) break;
  }
  waitForQuestion(dialog);
}

void ArrayPreviewTest::waitForQuestion(HWND dialog) {
  waitUntil([&] { return questionWaiting() && !IsWindowVisible(dialog); },
            "the preview's question");
  waitIdle();
  if (GetForegroundWindow() != mainWindow()) bringToForeground(mainWindow());
}

void ArrayPreviewTest::waitForDialogBack(HWND dialog) {
  waitVisible(dialog);
  regainForeground(dialog);
}

int ArrayPreviewTest::openTransactions() {
  ZvApDocument* document = zvDocManagerPtr()->curDocument();
  return document ? document->transactionManager()->numActiveTransactions() : 0;
}

std::string ArrayPreviewTest::drawingText() {
  return zvdbDxfText(*zvdbHostApplicationServices()->workingDatabase());
}

}  // namespace zvtest
