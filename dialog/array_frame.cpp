// The modal Array dialog frame.
#include "array_frame.h"

#include <commctrl.h>

#include <string>

#include "afx_dataexchange.h"
#include "array_command_builder.h"
#include "object_selection.h"
#include "preview_redraw.h"
#include "remembered_settings.h"
#include "resource_ids.h"
#include "resource_library.h"
#include "too_many_objects_check.h"
#include "zvcore_host.h"
#include "zvcore_variables.h"

namespace zvarray {

namespace {

// The window that had the focus when the last left press landed on Cancel; null after
// a press anywhere else. A handle, not a window object: the focus is mostly on a page's
// edit, whose object would be a temporary one gone at the next idle time.
HWND cancelPressFocus = nullptr;
// A left press on Cancel has turned kill-focus validation off and its release has not
// reached the dialog yet.
bool cancelPressPending = false;

constexpr UINT_PTR kCancelCaptureSubclass = 1;

}  // namespace

IMPLEMENT_DYNAMIC(CArrayFrame, CZvUiDialog)

BEGIN_MESSAGE_MAP(CArrayFrame, CZvUiDialog)
  ON_BN_CLICKED(IDC_TYPE_RECTANGULAR, OnRectangularType)  // void OnRectangularType()
  ON_BN_CLICKED(IDC_TYPE_POLAR, OnPolarType)              // void OnPolarType()
  ON_BN_CLICKED(IDC_SELECT_OBJECTS, OnSelectObjects)      // void OnSelectObjects()
  ON_BN_CLICKED(IDC_PREVIEW_BUTTON, OnPreview)            // void OnPreview()
  ON_BN_CLICKED(IDHELP, OnHelpButton)                     // void OnHelpButton()
  ON_WM_HELPINFO()                                        // BOOL OnHelpInfo(HELPINFO* info)
END_MESSAGE_MAP()

CArrayFrame::CArrayFrame(CWnd* parent) : CZvUiDialog(IDD_ARRAY_FRAME, parent, nullptr) {
  InitFromRememberedSettings(settings);
  typeRadio = RememberedSettings.arrayType;
  settings.arrayType = typeRadio != kRectangularArray ? kPolarArray : kRectangularArray;
  settings.selectionSet[0] = 0;
  settings.selectionSet[1] = 0;
  settings.selectionCount = 0;
  settings.savedSnapAngle = 0.0;
  openSnapAngle = 0.0;
  settings.angleDirection = 0;
  settings.angleBase = 0.0;
}

void CArrayFrame::DoDataExchange(CDataExchange* dx) {
  CZvUiDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_SELECT_OBJECTS, selectButton);
  DDX_Radio(dx, IDC_TYPE_RECTANGULAR, typeRadio);
}

BOOL CArrayFrame::OnInitDialog() {
  SetDialogName(L"ArrayDialog");
  SetContextHelpPrefix(L"ARRY");
  CZvUiDialog::OnInitDialog();
  validateOnKillFocus = 1;
  CRect frame;
  GetWindowRect(&frame);
  frameWidth = frame.Width();
  fullHeight = frame.Height();
  compactHeight = MeasureCompactHeight();
  settings.frameWindow = m_hWnd;
  rectPage.settings = &settings;
  CreatePage(rectPage, IDD_RECT_PAGE, settings.arrayType == kRectangularArray);
  polarPage.settings = &settings;
  CreatePage(polarPage, IDD_POLAR_PAGE, settings.arrayType != kRectangularArray);
  ApplyCompactLayout();
  settings.selectionCount = getPickfirstSelection(settings);
  showSelectionCount(*this, settings.selectionCount);
  polarPage.RefreshFromSelection();
  EnableArrayButtons();
  SetUpPreviewPane();
  ShowAngleDirectionNote();
  selectButton.AutoLoad();
  WatchCancelCapture();
  CenterWindow();
  return TRUE;
}

// WM_CAPTURECHANGED is sent to the button, so no pre-translation sees it; a subclass does.
void CArrayFrame::WatchCancelCapture() {
  if (CWnd* cancel = GetDlgItem(IDCANCEL))
    ::SetWindowSubclass(cancel->m_hWnd, CancelButtonProc, kCancelCaptureSubclass,
                        reinterpret_cast<DWORD_PTR>(this));
}

// The button loses the mouse capture while pressed (Alt+Tab, a window popping up): the
// release will not come to the dialog, so the press's hold on validation ends here.
LRESULT CALLBACK CArrayFrame::CancelButtonProc(HWND button, UINT message, WPARAM wParam,
                                               LPARAM lParam, UINT_PTR, DWORD_PTR frame) {
  if (message == WM_CAPTURECHANGED && cancelPressPending) {
    cancelPressPending = false;
    cancelPressFocus = nullptr;
    reinterpret_cast<CArrayFrame*>(frame)->validateOnKillFocus = 1;
  }
  if (message == WM_NCDESTROY)
    ::RemoveWindowSubclass(button, CancelButtonProc, kCancelCaptureSubclass);
  return ::DefSubclassProc(button, message, wParam, lParam);
}

// Template 150 is the frame cut to its compact height; its window is made only to be
// measured and is never shown.
int CArrayFrame::MeasureCompactHeight() const {
  CZvUiDialog measure(IDD_ARRAY_FRAME_COMPACT, nullptr, nullptr);
  measure.Create(IDD_ARRAY_FRAME_COMPACT, nullptr);
  CRect window;
  measure.GetWindowRect(&window);
  measure.DestroyWindow();
  return window.Height();
}

void CArrayFrame::CreatePage(CZvUiDialog& page, UINT templateId, bool active) {
  page.Create(templateId, this);
  ShowPage(page, active);
  page.SetDialogHelpTag(L"ArrayDialog");
}

void CArrayFrame::ShowPage(CZvUiDialog& page, bool shown) {
  page.ShowWindow(shown ? SW_SHOW : SW_HIDE);
  page.EnableWindow(shown);
}

// The pane, then the host's angle conventions, which both the record and the pane keep.
void CArrayFrame::SetUpPreviewPane() {
  previewPane.SubclassDlgItem(IDC_PREVIEW_PANE, this);
  previewPane.SetPolarValues(settings);
  previewPane.UpdateSizes();
  previewPane.rows = settings.rows;
  previewPane.columns = settings.columns;
  previewPane.rowOffset = settings.rowOffset;
  previewPane.columnOffset = settings.columnOffset;
  previewPane.arrayAngle = settings.arrayAngle;
  settings.angleDirection = ShareZVSysVar::getANGDIR();
  previewPane.angleDirection = settings.angleDirection != ZV_ANGDIR_COUNTERCLOCKWISE
                                   ? ZV_ANGDIR_CLOCKWISE
                                   : ZV_ANGDIR_COUNTERCLOCKWISE;
  settings.angleBase = ShareZVSysVar::getANGBASE();
  previewPane.angleBase = settings.angleBase;
  openSnapAngle = ShareZVSysVar::getSNAPANG();
}

void CArrayFrame::ShowAngleDirectionNote() {
  const std::wstring counterclockwise = loadModuleString(IDS_COUNTERCLOCKWISE);
  const std::wstring clockwise = loadModuleString(IDS_CLOCKWISE);
  const bool counterclockwiseFirst = settings.angleDirection == ZV_ANGDIR_COUNTERCLOCKWISE;
  CString note;
  note.Format(loadModuleString(IDS_ANGLE_DIRECTION_NOTE).c_str(),
              (counterclockwiseFirst ? counterclockwise : clockwise).c_str(),
              (counterclockwiseFirst ? clockwise : counterclockwise).c_str());
  if (CWnd* text = polarPage.GetDlgItem(IDC_ANGLE_DIRECTION_NOTE)) text->SetWindowText(note);
}

void CArrayFrame::EnableArrayButtons() {
  for (int id : {IDOK, IDC_PREVIEW_BUTTON}) {
    if (CWnd* button = GetDlgItem(id)) button->EnableWindow(settings.selectionCount != 0);
  }
}

void CArrayFrame::ApplyExpandedLayout() { ApplyLayout(fullHeight, IDC_PAGE_AREA_FULL); }

void CArrayFrame::ApplyCompactLayout() { ApplyLayout(compactHeight, IDC_PAGE_AREA_COMPACT); }

// Both pages fill the page-area frame of the layout, inside its etched edge. A window
// already in its place is left alone: initialisation lays the dialog out twice, and on Wine
// every move of the frame asks the server about the displays again and again.
void CArrayFrame::ApplyLayout(int height, int pageAreaId) {
  CRect frame;
  GetWindowRect(&frame);
  if (frame.Width() != frameWidth || frame.Height() != height)
    SetWindowPos(nullptr, 0, 0, frameWidth, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  CWnd* pageArea = GetDlgItem(pageAreaId);
  if (!pageArea) return;
  CRect area;
  pageArea->GetWindowRect(&area);
  ScreenToClient(&area);
  area.DeflateRect(2, 2);
  const CRect pagePlace(area.left, area.top + 5, area.right, area.bottom);
  for (CZvUiDialog* page :
       {static_cast<CZvUiDialog*>(&polarPage), static_cast<CZvUiDialog*>(&rectPage)}) {
    CRect current;
    page->GetWindowRect(&current);
    ScreenToClient(&current);
    if (current == pagePlace) continue;
    page->SetWindowPos(nullptr, pagePlace.left, pagePlace.top, pagePlace.Width(),
                       pagePlace.Height(), SWP_NOZORDER | SWP_FRAMECHANGED);
  }
}

void CArrayFrame::RedrawPreview() { requestPreviewRedraw(previewPane); }

void CArrayFrame::OnRectangularType() { ShowArrayType(kRectangularArray); }

void CArrayFrame::OnPolarType() { ShowArrayType(kPolarArray); }

// The polar page keeps its expanded state across type switches: the frame shrinks while
// the rectangular page is shown and grows again when the polar page comes back.
void CArrayFrame::ShowArrayType(unsigned int arrayType) {
  const bool polar = arrayType == kPolarArray;
  if (polarPage.expanded) {
    if (polar)
      ApplyExpandedLayout();
    else
      ApplyCompactLayout();
    GetDlgItem(IDC_PAGE_AREA_COMPACT)->ShowWindow(polar ? SW_HIDE : SW_SHOW);
    GetDlgItem(IDC_PAGE_AREA_FULL)->ShowWindow(polar ? SW_SHOW : SW_HIDE);
  }
  ShowPage(polar ? static_cast<CZvUiDialog&>(rectPage) : polarPage, false);
  ShowPage(polar ? static_cast<CZvUiDialog&>(polarPage) : rectPage, true);
  previewPane.polarMode = polar ? 1 : 0;
  settings.arrayType = arrayType;
  RedrawPreview();
}

BOOL CArrayFrame::ValidatePages() { return rectPage.ValidatePage() && polarPage.ValidatePage(); }

bool CArrayFrame::IsOnCancelButton(POINT screen) const {
  CWnd* cancel = GetDlgItem(IDCANCEL);
  if (!cancel) return false;
  CRect button;
  cancel->GetWindowRect(&button);
  return button.PtInRect(screen);
}

BOOL CArrayFrame::PreTranslateMessage(MSG* msg) {
  switch (msg->message) {
    case WM_SYSKEYDOWN:
      if (!ValidatePages()) return TRUE;
      break;
    case WM_LBUTTONDOWN:
      if (!OnLeftButtonDown(*msg)) return TRUE;
      break;
    case WM_LBUTTONUP:
      if (!OnLeftButtonUp(*msg)) return TRUE;
      break;
  }
  return CZvUiDialog::PreTranslateMessage(msg);
}

// FALSE swallows the press. A press on Cancel never validates, so the user can always
// cancel; any other press first lets the focused edit of either page check itself.
BOOL CArrayFrame::OnLeftButtonDown(const MSG& msg) {
  if (IsOnCancelButton(msg.pt)) {
    cancelPressFocus = ::GetFocus();
    cancelPressPending = true;
    validateOnKillFocus = 0;
    return TRUE;
  }
  cancelPressFocus = nullptr;
  cancelPressPending = false;
  polarPage.validationFailed = 0;
  polarPage.SetFocus();
  if (polarPage.validationFailed) return FALSE;
  return ValidatePages();
}

// A press that started on Cancel and ends off it clicks nothing: the values are checked
// as for any other press, and the focus goes back to where it was at the press, so the
// edit the user typed in commits its value when it loses the focus.
BOOL CArrayFrame::OnLeftButtonUp(const MSG& msg) {
  validateOnKillFocus = 1;
  cancelPressPending = false;
  if (!cancelPressFocus || IsOnCancelButton(msg.pt)) return TRUE;
  const HWND pressFocus = cancelPressFocus;
  cancelPressFocus = nullptr;
  if (!ValidatePages()) return FALSE;
  if (::IsWindow(pressFocus) && ::IsChild(m_hWnd, pressFocus)) ::SetFocus(pressFocus);
  return TRUE;
}

BOOL CArrayFrame::CommitFocusedEdit(int buttonId) {
  const HWND focus = ::GetFocus();
  const bool onPage =
      focus && (::IsChild(rectPage.m_hWnd, focus) || ::IsChild(polarPage.m_hWnd, focus));
  CWnd* button = GetDlgItem(buttonId);
  if (!onPage || !button) return TRUE;
  polarPage.validationFailed = 0;
  GotoDlgCtrl(button);
  return !polarPage.validationFailed && ::GetFocus() == button->m_hWnd;
}

// Validation and the object limit come first; only then does the dialog end and step
// aside while the host builds the array.
void CArrayFrame::OnOK() {
  if (!CommitFocusedEdit(IDOK)) return;
  if (!ValidatePages()) return;
  if (checkTooManyObjects(settings)) return;
  CZvUiDialog::OnOK();
  BeginEditorCommand();
  runArrayCommand(settings);
  SaveToRememberedSettings();
}

void CArrayFrame::OnCancel() {
  validateOnKillFocus = 0;
  clearPickfirst();
  centerRemembered = 0;
  CZvUiDialog::OnCancel();
}

void CArrayFrame::SaveToRememberedSettings() {
  SaveRecordToRememberedSettings(settings, typeRadio);
}

BOOL CArrayFrame::DestroyWindow() {
  rectPage.DestroyWindow();
  polarPage.DestroyWindow();
  releaseSelection(settings);
  return CZvUiDialog::DestroyWindow();
}

// The selection is replaced as a whole; Escape at the prompt ends the whole dialog.
void CArrayFrame::OnSelectObjects() {
  ModuleResourceScope resources;
  BeginEditorCommand();
  if (reselectObjects(settings) == ZV_CANCEL) OnCancel();
  settings.selectionCount = removeLockedLayerObjects(settings, settings.selectionSet);
  CompleteEditorCommand(TRUE);
  showSelectionCount(*this, settings.selectionCount);
  EnableArrayButtons();
  polarPage.RefreshFromSelection();
  GotoDlgCtrl(&selectButton);
}

void CArrayFrame::OnHelpButton() { zvedHelp(nullptr, loadModuleString(IDS_HELP_TOPIC).c_str(), 0); }

// Frame controls without a help id (OK, Cancel, the pane, the page areas) give the help
// of the page the user is working on.
BOOL CArrayFrame::OnHelpInfo(HELPINFO* info) {
  if (!info || info->iContextType != HELPINFO_WINDOW || !m_hWnd) return FALSE;
  if (info->dwContextId != 0) {
    CZvUiDialog::OnHelpInfo(info);
    return TRUE;
  }
  if (settings.arrayType == kRectangularArray)
    rectPage.OnPageHelp(info);
  else
    polarPage.OnPageHelp(info);
  return TRUE;
}

}  // namespace zvarray
