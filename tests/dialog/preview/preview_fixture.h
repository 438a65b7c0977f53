// The Array dialog's Preview in the in-process host, with a person at the host answering
// the preview's question by real keys and clicks in its main window.
#pragma once
#include <memory>
#include <string>

#include "frame_fixture.h"
#include "host_user_input.h"

namespace zvtest {

class ArrayPreviewTest : public ArrayFrameTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Script thread: clicks Preview and waits until the dialog has stepped aside and the
  // question waits for its answer, with the host's main window in front.
  void previewAndWaitForQuestion(HWND dialog);
  // Script thread: the same wait after Preview was started some other way (its key).
  void waitForQuestion(HWND dialog);
  // Script thread: waits until the dialog is back in front after a "change it" answer.
  void waitForDialogBack(HWND dialog);
  bool questionWaiting() const { return user_->waiting(); }
  // Whether a click on Preview started anything (the question, the dialog stepping aside,
  // a warning) within the time.
  bool previewStartedWithin(HWND dialog, Timeout timeout) const;
  // A fresh host, drawing and module (so fresh remembered values too), for each case of
  // a table.
  void startAfresh();

  static int openTransactions();
  static std::string drawingText();

 private:
  std::unique_ptr<HostUserInput> user_;
};

}  // namespace zvtest
