// The command line at the foot of the main window: the history of what was shown, the
// open prompt, and the edit the user types into.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

class InteractiveInput;

class CommandLineWindow {
 public:
  // Control ids, for tests that look the controls up.
  static constexpr int kHistoryId = 101;
  static constexpr int kPromptId = 102;
  static constexpr int kInputId = 103;

  CommandLineWindow(InteractiveInput& input, void (*runTypedLine)(const std::wstring& line));
  bool create(HWND parent);
  void layout(const RECT& area);
  // Text the command line shows, as the core hands it out.
  void show(const std::wstring& text);
  void focusInput();
  int preferredHeight() const;

 private:
  static LRESULT CALLBACK inputProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                    UINT_PTR id, DWORD_PTR self);
  bool onInputKey(UINT message, WPARAM key);
  void submit();
  void recall(int step);

  InteractiveInput& input_;
  void (*runTypedLine_)(const std::wstring& line);
  HWND history_ = nullptr;
  HWND prompt_ = nullptr;
  HWND edit_ = nullptr;
  std::wstring openLine_;
  std::vector<std::wstring> typed_;
  size_t recallIndex_ = 0;
};
