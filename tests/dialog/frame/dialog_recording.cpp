// Recording the order of what happens in the Array dialog.
#include "dialog_recording.h"

#include "zvtest/driver.h"

namespace zvtest {

// Sets up the recording of one dialog's messages and builds the entries a test expects to find in
// it. The constructor gives the recorder its list of messages, labels the windows that exist
// already, and then has windows the dialog's thread creates later labelled as they come. Expected
// entries name a window by the label it was watched under, so both sides of a comparison must use
// the same text.
DialogRecording::DialogRecording(HWND dialog,
                                 const std::vector<std::pair<int, std::string>>& controls,
                                 const Labelled& windows)
    : recorder_{WM_SETFOCUS,    WM_KILLFOCUS, WM_COMMAND,    WM_SHOWWINDOW, WM_CAPTURECHANGED,
                WM_SETTEXT,     WM_GETTEXT,   EM_SETSEL,     WM_INITDIALOG, WM_DESTROY,
                WM_LBUTTONDOWN, WM_LBUTTONUP, WM_NEXTDLGCTL, kNoteMessage} {
  recorder_.watch(dialog, kFrameLabel);
  for (const auto& [id, label] : controls) recorder_.watch(waitForControl(dialog, id), label);
  for (const auto& [window, label] : windows) recorder_.watch(window, label);
  recorder_.watchNewWindows(GetWindowThreadProcessId(dialog, nullptr),
                            [](HWND window, const CREATESTRUCTW& creation) -> std::string {
                              // A page made as a child dialog has the class #32770 too, so the
                              // WS_CHILD test keeps it from being labelled as a warning.
                              const bool topLevelDialog =
                                  !(creation.style & WS_CHILD) && windowClass(window) == L"#32770";
                              return topLevelDialog ? kWarningLabel : "";
                            });
}

ExpectedMessage notification(int control, WORD code, const char* parent) {
  return {WM_COMMAND, kWParam, MAKEWPARAM(control, code), 0, parent};
}

ExpectedMessage messageOf(UINT message, const char* window) {
  return {message, kAnyParams, 0, 0, window};
}

ExpectedMessage never(UINT message, const char* window) { return {message, kNever, 0, 0, window}; }

ExpectedMessage messageWith(UINT message, WPARAM wParam, const char* window) {
  return {message, kWParam, wParam, 0, window};
}

ExpectedMessage warningShown() { return messageOf(WM_INITDIALOG, kWarningLabel); }

ExpectedMessage warningClosed() { return messageOf(WM_DESTROY, kWarningLabel); }

}  // namespace zvtest
