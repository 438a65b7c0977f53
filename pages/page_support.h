// What both pages of the Array dialog do alike: help on the control under the mouse, a
// refused value reported with the focus back on its edit, the kill-focus gate, the pick
// prompts and the dialog's return after a pick, and a flag held for the length of a call.
#pragma once
#include "afxwin.h"
#include "zvui_dialog.h"

namespace zvarray {

class CArrayFrame;

// Holds a flag at a value for one scope and puts its previous value back on every exit.
class ScopedFlag {
 public:
  ScopedFlag(int& flag, int value) : flag_(flag), saved_(flag) { flag_ = value; }
  ~ScopedFlag() { flag_ = saved_; }
  ScopedFlag(const ScopedFlag&) = delete;
  ScopedFlag& operator=(const ScopedFlag&) = delete;

 private:
  int& flag_;
  int saved_;
};

// A page's help for a window request. Without a context id the request takes the help id
// of the page's child under the mouse (0 over none), skipping the children skipFlags names
// (CWP_SKIP...). FALSE when the request is not for a window or the page has none.
BOOL showPageHelp(CKwUiBaseDialog& page, HELPINFO* info, UINT skipFlags);

// How the focus goes back to a refused edit: plainly, or through the dialog manager, which
// selects the edit's text.
enum class RefocusMode { Plain, SelectText };

// The warning box over the page, then the focus back on the edit. The frame's kill-focus
// checks are held off meanwhile: the box and the focus move take the focus from the edit,
// and that must not check it a second time.
void reportRefusedValue(CWnd& page, CArrayFrame& frame, const CString& warning, HWND edit,
                        RefocusMode mode);

// Whether an edit that lost the focus checks its value now: not while the frame holds the
// checks off (a press on Cancel, a warning box), nor while the edit holds no typing.
bool killFocusChecks(const CArrayFrame& frame, int edited = 1);

// An edit's change: typing marks it as edited, the module's own texts do not. TRUE when
// it was typing.
bool noteTyping(int& edited);

// A pick prompt from the resource library; the inputs themselves run outside the scope.
CString loadPrompt(UINT id);
// The dialog back in its previous state after the host's editor had the screen.
void endPick(CArrayFrame& frame);

}  // namespace zvarray
