// CKwUiDialog (dialog name and help tag) and CZvUiDialog, the host dialog the module's
// dialogs derive from.
#include "zvui_dialog.h"

// Stores the dialog name and help tag that HelpTopicFor falls back on, and passes construction,
// initialisation, data exchange, OK and Cancel on to the base classes.
IMPLEMENT_DYNAMIC(CKwUiDialog, CKwUiBaseDialog)
IMPLEMENT_DYNAMIC(CZvUiDialog, CKwUiDialog)

CKwUiDialog::CKwUiDialog(UINT templateId, CWnd* parent, HINSTANCE resources)
    : CKwUiBaseDialog(templateId, parent, resources) {}

// An empty name or tag counts as unset: NearestHostDialog passes over it and looks further out.
void CKwUiDialog::SetDialogName(const wchar_t* name) { m_dialogName = name; }
void CKwUiDialog::SetDialogHelpTag(const wchar_t* tag) { m_helpTag = tag; }

CZvUiDialog::CZvUiDialog(UINT templateId, CWnd* parent, HINSTANCE resources)
    : CKwUiDialog(templateId, parent, resources) {}

BOOL CZvUiDialog::OnInitDialog() { return CKwUiDialog::OnInitDialog(); }
void CZvUiDialog::DoDataExchange(CDataExchange* dx) { CKwUiDialog::DoDataExchange(dx); }
void CZvUiDialog::OnOK() { CKwUiDialog::OnOK(); }
void CZvUiDialog::OnCancel() { CKwUiDialog::OnCancel(); }
