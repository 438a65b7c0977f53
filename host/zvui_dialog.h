// The host's dialog classes that the module's dialogs derive from: the base dialog with
// context help and stepping aside for the editor, the named dialog, and the host dialog.
#pragma once
#include "afxwin.h"
#include "zvexport.h"

// CDialog with the host's services. A resource instance given at construction supplies
// the template and is the current resource handle while the dialog is created and run.
class ZV_UI_API CKwUiBaseDialog : public CDialog {
  DECLARE_DYNAMIC(CKwUiBaseDialog)
 public:
  CKwUiBaseDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resources = nullptr);
  ~CKwUiBaseDialog() override;

  INT_PTR DoModal() override;
  // Modeless; a template with WS_CHILD makes a child of parent (a page).
  BOOL Create(UINT templateId, CWnd* parent = nullptr);
  BOOL PreTranslateMessage(MSG* msg) override;

  // Context help. A WM_HELP for a window opens, through zvedHelp (no help file,
  // command 0), the topic "<prefix>_<context id>" (decimal), for example "ARRY_1037",
  // when the request carries a context id and a prefix is known (this dialog's, else
  // the nearest parent host dialog's). Without a context id the dialog's help tag is
  // the topic (this dialog's, else a parent's; the dialog name when there is no tag).
  // TRUE when a topic was opened.
  virtual BOOL OnHelpInfo(HELPINFO* info);
  void SetContextHelpPrefix(const wchar_t* prefix);
  CString GetContextHelpPrefix() const;
  // The topic OnHelpInfo opens for a context id (0: none); empty when there is none.
  CString HelpTopicFor(DWORD contextId) const;

  // The dialog (its top-level window, so a page hands over the whole dialog) steps aside
  // for the host's editor: hidden, and the main window enabled for input. FALSE when it
  // already stepped aside.
  BOOL BeginEditorCommand();
  // Back as it was: shown again if it was visible, the main window disabled again if it
  // was, and the focus on the control that had it. With FALSE the dialog is not shown
  // again and, when it runs modally, it ends with IDCANCEL so nothing is left hidden and
  // blocking the main window.
  void CompleteEditorCommand(BOOL restoreDialog = TRUE);
  BOOL IsInEditorCommand() const { return m_handOver.active; }

 protected:
  CString m_dialogName;
  CString m_helpTag;
  CString m_helpPrefix;
  HINSTANCE m_hResources;

  DECLARE_MESSAGE_MAP()

 private:
  const CKwUiBaseDialog* NearestHostDialog(CString CKwUiBaseDialog::*field) const;

  struct HandOver {
    bool active = false;
    HWND dialog = nullptr;
    HWND focus = nullptr;
    bool dialogWasVisible = false;
    HWND owner = nullptr;
    bool ownerWasEnabled = false;
    HWND mainWindow = nullptr;
    bool mainWasEnabled = false;
  } m_handOver;
};

class ZV_UI_API CKwUiDialog : public CKwUiBaseDialog {
  DECLARE_DYNAMIC(CKwUiDialog)
 public:
  CKwUiDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resources = nullptr);
  void SetDialogName(const wchar_t* name);
  void SetDialogHelpTag(const wchar_t* tag);
  CString GetDialogName() const { return m_dialogName; }
  CString GetDialogHelpTag() const { return m_helpTag; }
};

class ZV_UI_API CZvUiDialog : public CKwUiDialog {
  DECLARE_DYNAMIC(CZvUiDialog)
 public:
  CZvUiDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resources = nullptr);
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
};
