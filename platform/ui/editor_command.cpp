// Stepping aside for the host's editor: the dialog hides and the main window takes input,
// then everything comes back as it was.
#include "zvcore_host.h"
#include "zvui_dialog.h"

BOOL CKwUiBaseDialog::BeginEditorCommand() {
  if (m_handOver.active || !m_hWnd) return FALSE;
  HandOver state;
  state.active = true;
  state.dialog = ::GetAncestor(m_hWnd, GA_ROOT);
  state.focus = ::GetFocus();
  state.dialogWasVisible = ::IsWindowVisible(state.dialog) != FALSE;
  state.owner = ::GetWindow(state.dialog, GW_OWNER);
  state.ownerWasEnabled = state.owner && ::IsWindowEnabled(state.owner);
  state.mainWindow = kytw_morvMainWnd();
  state.mainWasEnabled = state.mainWindow && ::IsWindowEnabled(state.mainWindow);
  m_handOver = state;

  ::ShowWindow(state.dialog, SW_HIDE);
  if (state.owner) ::EnableWindow(state.owner, TRUE);
  if (state.mainWindow) {
    ::EnableWindow(state.mainWindow, TRUE);
    ::SetForegroundWindow(state.mainWindow);
    ::SetFocus(state.mainWindow);
  }
  return TRUE;
}

void CKwUiBaseDialog::CompleteEditorCommand(BOOL restoreDialog) {
  if (!m_handOver.active) return;
  HandOver state = m_handOver;
  m_handOver = HandOver();

  // The modal loop had disabled them; it still runs, so they go back to how it left them.
  if (state.mainWindow && !state.mainWasEnabled && ::IsWindow(state.mainWindow))
    ::EnableWindow(state.mainWindow, FALSE);
  if (state.owner && !state.ownerWasEnabled && ::IsWindow(state.owner))
    ::EnableWindow(state.owner, FALSE);
  if (!::IsWindow(state.dialog)) return;

  if (!restoreDialog) {
    if (auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(state.dialog));
        dialog && dialog->IsModal())
      dialog->EndDialog(IDCANCEL);
    return;
  }
  if (state.dialogWasVisible) {
    ::ShowWindow(state.dialog, SW_SHOW);
    ::SetForegroundWindow(state.dialog);
    ::SetActiveWindow(state.dialog);
  }
  if (state.focus && ::IsWindow(state.focus) &&
      (state.focus == state.dialog || ::IsChild(state.dialog, state.focus)))
    ::SetFocus(state.focus);
}
