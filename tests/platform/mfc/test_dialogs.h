// Dialog classes the class library's input tests drive: a routing dialog with data
// exchange, kill-focus and owner drawing, and a dialog hosting a child page.
#pragma once
#include "afxwin.h"
#include "test_resources.h"
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

// One PreTranslateMessage call: which object saw which key message.
struct PreTranslateRecord {
  std::string object;
  UINT message;
  WPARAM wParam;
  bool operator==(const PreTranslateRecord&) const = default;
};

// The records of all objects, in call order; one object may consume one key.
class PreTranslateLog {
 public:
  void record(const std::string& object, const MSG* msg);
  bool consumes(const std::string& object, const MSG* msg) const;
  void setConsumer(const std::string& object, WPARAM key);
  std::vector<PreTranslateRecord> take();

 private:
  mutable std::mutex m_mutex;
  std::vector<PreTranslateRecord> m_records;
  std::string m_consumer;
  WPARAM m_consumedKey = 0;
};

PreTranslateLog& preTranslateLog();

// Owner-drawn button that fills itself with one colour.
class CFillButton : public CButton {
 public:
  static constexpr COLORREF kColour = RGB(0, 160, 0);
  std::atomic<int> drawCount{0};
  void DrawItem(LPDRAWITEMSTRUCT item) override;
};

class CRoutingDialog : public CDialog {
 public:
  CRoutingDialog() : CDialog(IDD_ROUTING) {}
  short number = 7;
  int radio = 1;
  int check = BST_CHECKED;
  CFillButton drawn;
  std::atomic<int> firstKillFocusCount{0};

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnFirstKillFocus();
  DECLARE_MESSAGE_MAP()
};

class CRecordingEdit : public CEdit {
 public:
  BOOL PreTranslateMessage(MSG* msg) override;
};

class CRecordingPage : public CDialog {
 public:
  CRecordingEdit edit;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
};

class CPageHostDialog : public CDialog {
 public:
  CPageHostDialog() : CDialog(IDD_PAGE_HOST) {}
  CRecordingPage page;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL DestroyWindow() override;
};

std::string describe(const std::vector<PreTranslateRecord>& records);
