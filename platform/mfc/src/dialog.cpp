// CDialog: creation from a template, the modal loop with its pre-translation road, and
// the default initialisation, OK, Cancel and data exchange.
#include "afx_dataexchange.h"
#include "afx_dc.h"
#include "afx_dialog.h"
#include "afx_module.h"
#include "afx_problem.h"
#include "template_help_ids.h"
#include <exception>

IMPLEMENT_DYNAMIC(CDialog, CWnd)

namespace {
// The dialog object whose window CreateFromTemplate is making; its dialog procedure
// attaches it at the first message it receives, before the controls are made. A creation
// hook would attach it a little earlier, but installing and removing one costs several
// server round trips on every dialog, and no dialog handles the messages in between.
thread_local CDialog* dialogBeingCreated = nullptr;

void attachDialogBeingCreated(HWND hwnd) {
  if (!dialogBeingCreated || CWnd::FromHandlePermanent(hwnd)) return;
  CDialog* dialog = dialogBeingCreated;
  dialogBeingCreated = nullptr;
  dialog->SubclassWindow(hwnd);
}
}  // namespace

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_COMMAND(IDOK, OnOK)          // void OnOK()
  ON_COMMAND(IDCANCEL, OnCancel)  // void OnCancel()
END_MESSAGE_MAP()

CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_nIDHelp(templateId), m_nTemplateId(templateId), m_pParentWnd(parent) {}

CDialog::~CDialog() = default;

INT_PTR CALLBACK CDialog::DialogProc(HWND hwnd, UINT message, WPARAM, LPARAM lParam) {
  attachDialogBeingCreated(hwnd);
  if (message != WM_INITDIALOG) return FALSE;
  applyTemplateHelpIds(hwnd, (const DLGTEMPLATE*)lParam);
  auto* dialog = dynamic_cast<CDialog*>(FromHandlePermanent(hwnd));
  if (!dialog) return TRUE;
  // The system's dialog code is below us on the stack: no exception may pass it.
  try {
    return dialog->OnInitDialog();
  } catch (const std::exception& e) {
    CString text;
    text.Format(L"Class library: dialog initialisation threw: %hs", e.what());
    AfxReportProblem(text);
  } catch (...) {
    AfxReportProblem(L"Class library: dialog initialisation threw.");
  }
  return TRUE;
}

HWND CDialog::CreateFromTemplate(UINT templateId, HWND parent) {
  if (m_hWnd) {
    AfxReportProblem(
        L"Class library: a dialog object that already has a window was created again.");
    return nullptr;
  }
  const wchar_t* name = MAKEINTRESOURCEW(templateId);
  HINSTANCE instance =
      m_hTemplateInstance ? m_hTemplateInstance : AfxFindResourceHandle(name, (LPCWSTR)RT_DIALOG);
  HRSRC resource = instance ? ::FindResourceW(instance, name, (LPCWSTR)RT_DIALOG) : nullptr;
  HGLOBAL loaded = resource ? ::LoadResource(instance, resource) : nullptr;
  auto* dialogTemplate = loaded ? (LPCDLGTEMPLATEW)::LockResource(loaded) : nullptr;
  if (!dialogTemplate) {
    CString text;
    text.Format(L"Class library: dialog template %u was not found in the current resources.",
                templateId);
    AfxReportProblem(text);
    return nullptr;
  }
  m_nTemplateId = templateId;
  CDialog* const outer = dialogBeingCreated;
  dialogBeingCreated = this;
  // The template comes back with WM_INITDIALOG, for the help ids it names.
  HWND hwnd = ::CreateDialogIndirectParamW(instance, dialogTemplate, parent, &CDialog::DialogProc,
                                           (LPARAM)dialogTemplate);
  dialogBeingCreated = outer;
  if (!hwnd) {
    CString text;
    text.Format(
        L"Class library: the window of dialog template %u could not be created (error %lu).",
        templateId, ::GetLastError());
    AfxReportProblem(text);
  }
  return hwnd;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
  if (parent) m_pParentWnd = parent;
  return CreateFromTemplate(templateId, m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr) != nullptr;
}

INT_PTR CDialog::DoModal() {
  if (m_hWnd) {
    AfxReportProblem(L"Class library: DoModal on a dialog object that already has a window.");
    return -1;
  }
  HWND parent = m_pParentWnd ? m_pParentWnd->m_hWnd : ::GetActiveWindow();
  HWND owner = parent ? ::GetAncestor(parent, GA_ROOT) : nullptr;
  bool ownerDisabled = owner && ::IsWindowEnabled(owner);
  if (ownerDisabled) ::EnableWindow(owner, FALSE);

  m_nModalResult = -1;
  m_bInModalLoop = true;
  m_bContinueModal = true;
  if (CreateFromTemplate(m_nTemplateId, owner)) {
    if (m_bContinueModal && !IsWindowVisible()) ShowWindow(SW_SHOWNORMAL);
    RunModalLoop();
  }
  m_bInModalLoop = false;
  m_bContinueModal = false;

  if (ownerDisabled) ::EnableWindow(owner, TRUE);
  // Hand activation back to the owner before the window goes, so it does not wander
  // to some other application's window.
  if (m_hWnd && owner && ::GetActiveWindow() == m_hWnd) ::SetActiveWindow(owner);
  if (m_hWnd) DestroyWindow();
  return m_nModalResult;
}

void CDialog::RunModalLoop() {
  // A window destroyed by a handler ends the run as well (its object is detached then).
  while (m_bContinueModal && m_hWnd) {
    MSG msg;
    if (!::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
      CWnd::DeleteTempMap();
      CDC::DeleteTempMap();
      CGdiObject::DeleteTempMap();
    }
    BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
    if (got == 0) {
      // WM_QUIT belongs to the outer loop.
      ::PostQuitMessage((int)msg.wParam);
      break;
    }
    if (got == -1) {
      AfxCheckWin32(false, "GetMessageW", __FILE__, __LINE__);
      break;
    }
    if (CWnd::WalkPreTranslateTree(m_hWnd, &msg)) continue;
    if (::IsDialogMessageW(m_hWnd, &msg)) continue;
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
}

void CDialog::EndDialog(int result) {
  m_nModalResult = result;
  if (m_bInModalLoop) m_bContinueModal = false;
  if (!m_hWnd) return;
  // As the classic library does, also for a modal run: the window hides at once and the
  // owner is enabled; the null message wakes our loop so that it sees the end.
  ::EndDialog(m_hWnd, result);
  if (m_bInModalLoop) ::PostMessageW(m_hWnd, WM_NULL, 0, 0);
}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
  CDataExchange exchange(this, saveAndValidate);
  try {
    DoDataExchange(&exchange);
  } catch (const CUserException&) {
    return FALSE;
  }
  return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::GotoDlgCtrl(CWnd* control) {
  if (control) SendMessage(WM_NEXTDLGCTL, (WPARAM)control->m_hWnd, TRUE);
}

void CDialog::NextDlgCtrl() const { SendMessage(WM_NEXTDLGCTL, 0, 0); }
void CDialog::PrevDlgCtrl() const { SendMessage(WM_NEXTDLGCTL, 1, 0); }
void CDialog::SetDefID(UINT id) { SendMessage(DM_SETDEFID, id); }
DWORD CDialog::GetDefID() const { return (DWORD)SendMessage(DM_GETDEFID); }
