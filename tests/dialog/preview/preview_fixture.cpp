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

void ArrayPreviewTest::previewAndWaitForQuestion(HWND dialog) {
  click(waitForControl(dialog, IDC_PREVIEW_BUTTON));
  waitUntil([&] { return questionWaiting() && !IsWindowVisible(dialog); }, "the preview's question");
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
