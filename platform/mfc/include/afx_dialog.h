// Dialogs from templates: modeless creation, the modal loop, initialisation and data exchange.
#pragma once
#include "afx_wnd.h"

class CDataExchange;

class ZV_MFC_API CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)
 public:
  CDialog() = default;
  CDialog(UINT templateId, CWnd* parent = nullptr);
  ~CDialog() override;

  // Modeless: the window from the template, as a child when the template says so.
  BOOL Create(UINT templateId, CWnd* parent = nullptr);
  // Runs the dialog in a loop of its own; returns the value given to EndDialog, or -1 when
  // the window could not be created.
  virtual INT_PTR DoModal();
  void EndDialog(int result);
  // Exchanges data with the controls (save: controls to members, with checks); FALSE when
  // a check failed (the user has been told and the focus is on the control).
  BOOL UpdateData(BOOL saveAndValidate = TRUE);
  void GotoDlgCtrl(CWnd* control);
  void NextDlgCtrl() const;
  void PrevDlgCtrl() const;
  void SetDefID(UINT id);
  DWORD GetDefID() const;
  BOOL IsModal() const { return m_bInModalLoop; }

  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();

 protected:
  virtual void DoDataExchange(CDataExchange* dx);
  // The module whose template this dialog uses; null: the resource search chain.
  void SetTemplateInstance(HINSTANCE instance) { m_hTemplateInstance = instance; }
  HINSTANCE GetTemplateInstance() const { return m_hTemplateInstance; }

  UINT m_nIDHelp = 0;
  UINT m_nTemplateId = 0;
  CWnd* m_pParentWnd = nullptr;

  DECLARE_MESSAGE_MAP()

 private:
  HWND CreateFromTemplate(UINT templateId, HWND parent);
  void RunModalLoop();
  static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  HINSTANCE m_hTemplateInstance = nullptr;
  bool m_bInModalLoop = false;
  bool m_bContinueModal = false;
  int m_nModalResult = -1;
};
