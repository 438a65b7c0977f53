// The person at the test host: keys typed into its main window and clicks in it answer
// the host's prompts, as the command line and the drawing view do in the application.
#pragma once
#include <windows.h>

#include "zvcore_interactive_input.h"

namespace zvtest {

// While it lives, the main window is the host's drawing view and the source of user
// input: a key gives its character (Enter, Escape as such), a left click a pick at the
// window's client pixel (x right, y up from the bottom edge, one unit a pixel), a right
// click a right click. Construct and destroy on the UI thread.
class HostUserInput {
 public:
  explicit HostUserInput(HWND mainWindow);
  ~HostUserInput();
  HostUserInput(const HostUserInput&) = delete;
  HostUserInput& operator=(const HostUserInput&) = delete;

  // Whether a prompt waits for the user now (UI thread, or the driver's script while the
  // UI thread waits in the prompt).
  bool waiting() const { return input_.waiting(); }

 private:
  static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR id, DWORD_PTR self);
  bool handle(UINT message, WPARAM wParam, LPARAM lParam);

  HWND window_;
  InteractiveInput input_;
};

}  // namespace zvtest
