// Records the order of what happens in the Array dialog: focus changes, notifications,
// showing and hiding, text reads and rewrites of chosen windows, and the warning boxes that open.
#pragma once
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "zvtest/message_recorder.h"

namespace zvtest {

// Labels of the windows it always watches.
inline constexpr char kFrameLabel[] = "frame";
inline constexpr char kWarningLabel[] = "warning box";

using Labelled = std::vector<std::pair<HWND, std::string>>;

// Made on the script thread once the dialog is shown; watches the frame, the controls
// given (by id, in the frame or a page, with their labels), other windows given (a page),
// and every top-level dialog the dialog's thread creates from then on: a warning box.
class DialogRecording {
 public:
  DialogRecording(HWND dialog, const std::vector<std::pair<int, std::string>>& controls,
                  const Labelled& windows = {});
  // A step of the test among the messages ("prompt answered").
  void note(const std::string& label) { recorder_.note(label); }
  std::vector<RecordedMessage> take() { return recorder_.take(); }

 private:
  MessageRecorder recorder_;
};

// The expected entry of a control notification (EN_KILLFOCUS, BN_CLICKED) sent to the
// window labelled parent.
ExpectedMessage notification(int control, WORD code, const char* parent);
// The expected entry of a message of a labelled window, with any parameters.
ExpectedMessage messageOf(UINT message, const char* window);
// The expected entry of a message with this wParam.
ExpectedMessage messageWith(UINT message, WPARAM wParam, const char* window);
// The entry of a message of a labelled window that must not come at all.
ExpectedMessage never(UINT message, const char* window);
// The entries of a warning box opening and closing.
ExpectedMessage warningShown();
ExpectedMessage warningClosed();

}  // namespace zvtest
