// The Array dialog in a host inside the test process: a fresh drawing with objects to
// select, the module loaded, and runs of ARRAYCLASSIC while a script drives the dialog.
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "module_host.h"
#include "zvdb.h"
#include "zvtest/driver.h"

namespace zvtest {

class ArrayFrameTest : public ModuleHostTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  ZvDbObjectId addLayer(const wchar_t* name, bool locked);
  // A line one unit long to the right of (x, y), on layer (null: layer "0").
  ZvDbObjectId addLine(double x, double y, ZvDbObjectId layer = ZvDbObjectId());
  // Selects the entities in the drawing before the command, with grips.
  void preselect(const std::vector<ZvDbObjectId>& entities);
  size_t entityCount() const;

  // Runs ARRAYCLASSIC on this thread while script runs on the driver's thread; the
  // script waits for the windows it needs itself.
  void runArrayClassic(const std::function<void()>& script);
  // The same, with the script starting once the dialog is shown.
  void runWithDialog(const std::function<void(HWND dialog)>& script);
  HWND waitForArrayDialog() const;
  // The rows edit of the dialog opened next, read and then cancelled.
  std::wstring rowsOfNextDialog();
  // Waits until the UI thread has handled everything sent so far (script thread only).
  void waitIdle() const { driver_->waitIdle(); }
  HWND focus() const { return driver_->focus(); }
  void waitFocus(HWND window) const { driver_->waitFocus(window); }
  // After a message box has closed: makes sure the dialog is the foreground window again.
  // Wine without a window manager hands the X focus to the root window when the box's
  // window goes, and that late event can take the activation from the dialog after it
  // came back; on Windows the dialog stays active. A user would click it.
  void regainForeground(HWND dialog) const;

 private:
  Driver* driver_ = nullptr;
};

// A hidden window of the UI thread that runs, there, what the script hands it: the host or
// another window acting while the dialog runs. It lets go of the mouse capture it took at
// the button's release. Construct and destroy on the UI thread.
class UiThreadHelper {
 public:
  UiThreadHelper();
  ~UiThreadHelper();
  UiThreadHelper(const UiThreadHelper&) = delete;
  UiThreadHelper& operator=(const UiThreadHelper&) = delete;

  HWND window() const { return window_; }
  // Script thread: returns once the action has run on the UI thread.
  void run(const std::function<void()>& action) const;

 private:
  static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  HWND window_;
};

// Replaces the whole text of an edit by typing, as a user does.
void typeInto(HWND edit, const std::wstring& text);
// A string of ZvArrayRes.dll with its %d and %s placeholders filled in order.
std::wstring moduleText(UINT id, const std::vector<std::wstring>& values = {});
// The text of the warning box that appears next, answered with OK.
std::wstring answerWarning();
// Whether a message box is open now.
bool messageBoxOpen();
// Screen rectangle of a window in the client coordinates of another.
RECT rectIn(HWND window, HWND reference);

}  // namespace zvtest
