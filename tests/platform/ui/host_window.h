// A stand-in main window registered with the host, and the test dialog that steps aside.
#pragma once
#include "ui_test_resources.h"
#include "zvui.h"
#include <atomic>

// The host's main window for one test; it counts left clicks in its client area.
class TestMainWindow {
 public:
  TestMainWindow();
  ~TestMainWindow();
  HWND handle() const { return m_hwnd; }
  static std::atomic<int> clicks;

 private:
  HWND m_hwnd = nullptr;
};

// F5 in the dialog steps aside for the "editor" until the main window is clicked.
class CEditorHandOverDialog : public CZvUiDialog {
 public:
  explicit CEditorHandOverDialog(CWnd* parent);
  HWND safeParentDuringRun = nullptr;
  std::atomic<bool> handedOver{false};
  std::atomic<bool> mainEnabledWhileAside{false};
  std::atomic<bool> mainEnabledAfterwards{true};
  std::atomic<bool> visibleWhileAside{true};

 protected:
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  LRESULT OnPick(WPARAM, LPARAM);
  DECLARE_MESSAGE_MAP()
};
