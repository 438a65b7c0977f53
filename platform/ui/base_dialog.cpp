// CKwUiBaseDialog: creation and the modal run with the dialog's resources, context help.
#include "zvcore_host.h"
#include "zvui_dialog.h"
#include <optional>

// Runs a dialog under its own resource module and finds the help topic for it. DoModal and Create
// hold a CResourceScope around the base call when a module was given. For help, OnHelpInfo asks
// HelpTopicFor, which uses NearestHostDialog to search this dialog and then its parents for a
// prefix, a tag or a name.
IMPLEMENT_DYNAMIC(CKwUiBaseDialog, CDialog)

BEGIN_MESSAGE_MAP(CKwUiBaseDialog, CDialog)
  ON_WM_HELPINFO()  // BOOL OnHelpInfo(HELPINFO* info)
END_MESSAGE_MAP()

CKwUiBaseDialog::CKwUiBaseDialog(UINT templateId, CWnd* parent, HINSTANCE resources)
    : CDialog(templateId, parent), m_hResources(resources) {
  if (resources) SetTemplateInstance(resources);
}

CKwUiBaseDialog::~CKwUiBaseDialog() = default;

INT_PTR CKwUiBaseDialog::DoModal() {
  // Optional, so that without a module no scope is made; when made, it lasts until the modal run
  // has returned.
  std::optional<CResourceScope> scope;
  if (m_hResources) scope.emplace(m_hResources);
  return CDialog::DoModal();
}

BOOL CKwUiBaseDialog::Create(UINT templateId, CWnd* parent) {
  // Here the scope ends as soon as creation returns, while the modeless dialog lives on.
  std::optional<CResourceScope> scope;
  if (m_hResources) scope.emplace(m_hResources);
  return CDialog::Create(templateId, parent);
}

BOOL CKwUiBaseDialog::PreTranslateMessage(MSG* msg) { return CDialog::PreTranslateMessage(msg); }

void CKwUiBaseDialog::SetContextHelpPrefix(const wchar_t* prefix) { m_helpPrefix = prefix; }

CString CKwUiBaseDialog::GetContextHelpPrefix() const {
  const CKwUiBaseDialog* owner = NearestHostDialog(&CKwUiBaseDialog::m_helpPrefix);
  return owner ? owner->m_helpPrefix : CString();
}

// Returns the nearest dialog whose given field is not empty, starting with this one. The walk ends
// with null at an object without a window or at a parent that has no permanent CWnd.
const CKwUiBaseDialog* CKwUiBaseDialog::NearestHostDialog(CString CKwUiBaseDialog::*field) const {
  // Pages inherit what the dialog around them set.
  const CWnd* wnd = this;
  while (wnd) {
    auto* dialog = dynamic_cast<const CKwUiBaseDialog*>(wnd);
    if (dialog && !(dialog->*field).IsEmpty()) return dialog;
    if (!wnd->m_hWnd) break;
    wnd = CWnd::FromHandlePermanent(::GetParent(wnd->m_hWnd));
  }
  return nullptr;
}

// With prefix "PLOT", context id 12 gives "PLOT_12". With id 0 or no prefix, a help tag is
// searched through all parents before any dialog name, so an outer tag wins over an inner name.
CString CKwUiBaseDialog::HelpTopicFor(DWORD contextId) const {
  CString prefix = GetContextHelpPrefix();
  if (contextId != 0 && !prefix.IsEmpty()) {
    CString topic;
    topic.Format(L"%s_%lu", (const wchar_t*)prefix, contextId);
    return topic;
  }
  if (const CKwUiBaseDialog* owner = NearestHostDialog(&CKwUiBaseDialog::m_helpTag))
    return owner->m_helpTag;
  if (const CKwUiBaseDialog* owner = NearestHostDialog(&CKwUiBaseDialog::m_dialogName))
    return owner->m_dialogName;
  return CString();
}

BOOL CKwUiBaseDialog::OnHelpInfo(HELPINFO* info) {
  if (!info || info->iContextType != HELPINFO_WINDOW) return FALSE;
  CString topic = HelpTopicFor(info->dwContextId);
  if (topic.IsEmpty()) return FALSE;
  zvedHelp(nullptr, topic, 0);
  return TRUE;
}
