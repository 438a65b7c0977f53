// Watches the preview pane from the dialog's own thread.
#include "pane_watch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include "preview_pane.h"

namespace zvtest {
namespace {

// Counts the paints of one window through two hooks on its thread, since WM_PAINT may be sent
// directly or taken from the queue. Hook procedures get no pointer to the watch, so both share
// these globals. The count is atomic and the values are locked because the dialog's thread writes
// what the script thread reads.
HWND watchedPane = nullptr;
std::atomic<int> panePaints{0};
std::mutex valuesLock;
PanePolarValues painted;

// On the dialog's thread, where the pane object lives.
void notePaint() {
  ++panePaints;
  const auto* pane =
      static_cast<const zvarray::CPreviewWnd*>(CWnd::FromHandlePermanent(watchedPane));
  // The paint has been counted by now; without a pane object only the values stay as they were.
  if (!pane) return;
  const std::lock_guard<std::mutex> lock(valuesLock);
  painted = {pane->centerX,   pane->centerY,   pane->basePointX,  pane->basePointY, pane->itemCount,
             pane->fillAngle, pane->itemAngle, pane->rotateItems, pane->polarMethod};
}

LRESULT CALLBACK sentMessages(int code, WPARAM wParam, LPARAM lParam) {
  const CWPSTRUCT* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (code >= 0 && message->hwnd == watchedPane && message->message == WM_PAINT) notePaint();
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK queuedMessages(int code, WPARAM wParam, LPARAM lParam) {
  const MSG* message = reinterpret_cast<const MSG*>(lParam);
  // A message that is merely peeked at stays queued and comes past again, so only its removal
  // counts.
  if (code >= 0 && wParam == PM_REMOVE && message->hwnd == watchedPane &&
      message->message == WM_PAINT)
    notePaint();
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

PaneWatch::PaneWatch(HWND pane) {
  // Set and cleared before the hooks go in, so no paint seen by this watch is wiped.
  watchedPane = pane;
  panePaints = 0;
  painted = {};
  const DWORD uiThread = GetWindowThreadProcessId(pane, nullptr);
  sent_ = SetWindowsHookExW(WH_CALLWNDPROC, sentMessages, nullptr, uiThread);
  queued_ = SetWindowsHookExW(WH_GETMESSAGE, queuedMessages, nullptr, uiThread);
  EXPECT_NE(sent_, nullptr);
  EXPECT_NE(queued_, nullptr);
}

PaneWatch::~PaneWatch() {
  if (sent_) UnhookWindowsHookEx(sent_);
  if (queued_) UnhookWindowsHookEx(queued_);
  watchedPane = nullptr;
}

int PaneWatch::paints() const { return panePaints.load(); }

void PaneWatch::resetPaints() { panePaints = 0; }

PanePolarValues PaneWatch::lastPainted() const {
  const std::lock_guard<std::mutex> lock(valuesLock);
  return painted;
}

}  // namespace zvtest
