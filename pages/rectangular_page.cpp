// CRArray: the rectangular page, its data exchange, the checks of its edits and its help.
#include "rectangular_page.h"

#include <cwchar>

#include "afx_dataexchange.h"
#include "array_frame.h"
#include "count_text.h"
#include "page_support.h"
#include "preview_redraw.h"
#include "resource_ids.h"
#include "value_text.h"
#include "zvcore_result.h"
#include "zvdb_units.h"

namespace zvarray {

// Keeps five edits, the settings and the frame's preview pane in step. Leaving a count edit runs
// commitCount, leaving a distance or the angle runs commitEdited; both check the text, store the
// value in settings, copy it to the pane and ask for a redraw. ValidatePage runs the same checks
// over the whole page but leaves the pane's values alone. settings must be set before the window
// is created, because the data exchange dereferences it, while parentFrame is filled in
// OnInitDialog.
IMPLEMENT_DYNAMIC(CRArray, CZvUiDialog)

BEGIN_MESSAGE_MAP(CRArray, CZvUiDialog)
  ON_EN_CHANGE(IDC_ROWS, OnRowsChange)
  ON_EN_CHANGE(IDC_COLUMNS, OnColumnsChange)
  ON_EN_CHANGE(IDC_ARRAY_ANGLE, OnAngleChange)
  ON_EN_CHANGE(IDC_ROW_OFFSET, OnRowOffsetChange)
  ON_EN_CHANGE(IDC_COLUMN_OFFSET, OnColumnOffsetChange)
  ON_EN_KILLFOCUS(IDC_ROWS, OnRowsKillFocus)
  ON_EN_KILLFOCUS(IDC_COLUMNS, OnColumnsKillFocus)
  ON_EN_KILLFOCUS(IDC_ROW_OFFSET, OnRowOffsetKillFocus)
  ON_EN_KILLFOCUS(IDC_COLUMN_OFFSET, OnColumnOffsetKillFocus)
  ON_EN_KILLFOCUS(IDC_ARRAY_ANGLE, OnAngleKillFocus)
  ON_BN_CLICKED(IDC_PICK_ARRAY_ANGLE, OnPickAngle)
  ON_BN_CLICKED(IDC_PICK_COLUMN_OFFSET, OnPickColumnOffset)
  ON_BN_CLICKED(IDC_PICK_ROW_OFFSET, OnPickRowOffset)
  ON_BN_CLICKED(IDC_PICK_UNIT_CELL, OnPickUnitCell)
  ON_WM_HELPINFO()
END_MESSAGE_MAP()

namespace {

constexpr int kPageEdits[] = {IDC_ROWS, IDC_COLUMNS, IDC_ROW_OFFSET, IDC_COLUMN_OFFSET,
                              IDC_ARRAY_ANGLE};

}  // namespace

CRArray::CRArray()
    : CZvUiDialog(IDD_RECT_PAGE, nullptr, nullptr),
      angleEdited(0),
      rowOffsetEdited(0),
      columnOffsetEdited(0),
      parentFrame(nullptr),
      settings(nullptr) {}

CRArray::~CRArray() = default;

void CRArray::DoDataExchange(CDataExchange* dx) {
  CZvUiDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_PICK_ARRAY_ANGLE, anglePickButton);
  DDX_Control(dx, IDC_PICK_ROW_OFFSET, rowOffsetPickButton);
  DDX_Control(dx, IDC_PICK_COLUMN_OFFSET, columnOffsetPickButton);
  DDX_Control(dx, IDC_PICK_UNIT_CELL, unitCellButton);
  // Each DDV call stays directly behind the DDX call of its edit: MFC returns the focus to the
  // control exchanged last when a range test fails.
  DDX_Text(dx, IDC_ROWS, settings->rows);
  DDV_MinMaxShort(dx, settings->rows, kMinCount, kMaxCount);
  DDX_Text(dx, IDC_COLUMNS, settings->columns);
  DDV_MinMaxShort(dx, settings->columns, kMinCount, kMaxCount);
  // Distances and the angle only travel outwards here. UpdateData(TRUE) leaves their settings
  // alone; typed text reaches them through checkDistance and validateArrayAngle.
  if (!dx->m_bSaveAndValidate) {
    setDistanceText(GetDlgItem(IDC_ROW_OFFSET), settings->rowOffset);
    setDistanceText(GetDlgItem(IDC_COLUMN_OFFSET), settings->columnOffset);
    setAngleText(GetDlgItem(IDC_ARRAY_ANGLE), settings->arrayAngle);
  }
}

BOOL CRArray::OnInitDialog() {
  SetContextHelpPrefix(L"ARRY");
  // Has to precede the angle read below: MFC's base call runs the first data exchange, which puts
  // the stored values into the edits.
  CZvUiDialog::OnInitDialog();
  // The page relies on being a direct child of a CArrayFrame; any other parent makes the cast
  // yield null.
  parentFrame = dynamic_cast<CArrayFrame*>(GetParent());
  anglePickButton.AutoLoad();
  rowOffsetPickButton.AutoLoad();
  columnOffsetPickButton.AutoLoad();
  unitCellButton.AutoLoad();
  // The stored angle becomes the displayed one, reduced to one turn.
  getAngleFromText(GetDlgItem(IDC_ARRAY_ANGLE), &settings->arrayAngle, 1);
  // EM_LIMITTEXT restricts what the user types or pastes, not text set by the program.
  for (int id : kPageEdits)
    if (CWnd* edit = GetDlgItem(id)) edit->SendMessage(EM_LIMITTEXT, kValueTextSize);
  return TRUE;
}

// ---- Rows and columns --------------------------------------------------------------------

BOOL CRArray::isRowsTextValid() const {
  // Tests what the edit shows now, not settings->rows, and stores nothing.
  CString text;
  GetDlgItemText(IDC_ROWS, text);
  return isCountText(text);
}

BOOL CRArray::isColumnsTextValid() const {
  CString text;
  GetDlgItemText(IDC_COLUMNS, text);
  return isCountText(text);
}

void CRArray::showRowsError() { showCountError(IDC_ROWS); }

void CRArray::showColumnsError() { showCountError(IDC_COLUMNS); }

void CRArray::showCountError(int editId) {
  CString text;
  text.Format(IDS_COUNT_OUT_OF_RANGE, kMinCount, kMaxCount);
  reportRefusedValue(*this, *parentFrame, text, ::GetDlgItem(m_hWnd, editId),
                     RefocusMode::SelectText);
}

// Member pointers let rows and columns share one routine. A refused text leaves both field and
// paneField at their previous count.
void CRArray::commitCount(BOOL (CRArray::*isValid)() const, void (CRArray::*showError)(),
                          int editId, short& field, int& paneField) {
  if (!killFocusChecks(*parentFrame)) return;
  if (!(this->*isValid)()) {
    (this->*showError)();
    return;
  }
  CString text;
  GetDlgItemText(editId, text);
  // The validity test must come first: _wtoi gives 0 for text without a number, and the cast would
  // cut a large one, so 70000 would become 4464.
  const short count = static_cast<short>(_wtoi(text));
  // Passing through the edit without changing the count repaints nothing.
  if (count == field && paneField == field) return;
  // Also reached when just the pane is behind: with 5 typed, 5 in field and 4 in paneField, the
  // pane still gets its 5 and a redraw.
  field = count;
  paneField = field;
  parentFrame->RedrawPreview();
}

// Counts keep no edited flag: every loss of focus reads them again.
void CRArray::OnRowsChange() {}

void CRArray::OnColumnsChange() {}

void CRArray::OnRowsKillFocus() {
  commitCount(&CRArray::isRowsTextValid, &CRArray::showRowsError, IDC_ROWS, settings->rows,
              parentFrame->previewPane.rows);
}

void CRArray::OnColumnsKillFocus() {
  commitCount(&CRArray::isColumnsTextValid, &CRArray::showColumnsError, IDC_COLUMNS,
              settings->columns, parentFrame->previewPane.columns);
}

// ---- Distances and the angle -------------------------------------------------------------

void CRArray::OnAngleChange() { noteTyping(angleEdited); }

void CRArray::OnRowOffsetChange() { noteTyping(rowOffsetEdited); }

void CRArray::OnColumnOffsetChange() { noteTyping(columnOffsetEdited); }

void CRArray::warnAndFocus(CWnd* edit, UINT warningId) {
  CString text;
  text.LoadString(warningId);
  reportRefusedValue(*this, *parentFrame, text, edit->m_hWnd, RefocusMode::Plain);
}

// An untouched edit passes unread, so the stored value is not replaced by its possibly rounded
// display text. For a typed one the sole test is whether it parses as a distance; zero and
// negative values are not singled out here.
BOOL CRArray::checkDistance(int editId, int edited, double& field, UINT warningId) {
  if (!edited) return TRUE;
  CWnd* edit = GetDlgItem(editId);
  if (!edit) return FALSE;
  CString text;
  edit->GetWindowText(text);
  // Parses straight into the settings field, so a successful check is already the commit. The -1
  // selects the drawing's current linear units.
  if (zvdbDisToF(text, -1, &field) == ZV_NORMAL) return TRUE;
  warnAndFocus(edit, warningId);
  return FALSE;
}

BOOL CRArray::validateRowOffset() {
  return checkDistance(IDC_ROW_OFFSET, rowOffsetEdited, settings->rowOffset, IDS_BAD_ROW_OFFSET);
}

BOOL CRArray::validateColumnOffset() {
  return checkDistance(IDC_COLUMN_OFFSET, columnOffsetEdited, settings->columnOffset,
                       IDS_BAD_COLUMN_OFFSET);
}

// Same scheme as checkDistance, but read with the call OnInitDialog uses, so typed and stored
// angles get the same treatment.
BOOL CRArray::validateArrayAngle() {
  if (!angleEdited) return TRUE;
  CWnd* edit = GetDlgItem(IDC_ARRAY_ANGLE);
  if (!edit) return FALSE;
  if (getAngleFromText(edit, &settings->arrayAngle, 1)) return TRUE;
  warnAndFocus(edit, IDS_BAD_ARRAY_ANGLE);
  return FALSE;
}

// value must stay a reference to the very settings field that check writes: show and the pane then
// receive the new number, where a copy made at the call would still hold the old one.
void CRArray::commitEdited(int editId, int& edited, BOOL (CRArray::*check)(),
                           void (*show)(CWnd*, double), const double& value, double& paneValue) {
  // A refused value returns with edited still set, so the next ValidatePage tests that edit again.
  if (!killFocusChecks(*parentFrame, edited) || !(this->*check)()) return;
  show(GetDlgItem(editId), value);
  paneValue = value;
  parentFrame->RedrawPreview();
  // Cleared last, so that a change notification raised by rewriting the text above cannot leave
  // the edit marked as typed in.
  edited = 0;
}

void CRArray::OnRowOffsetKillFocus() {
  commitEdited(IDC_ROW_OFFSET, rowOffsetEdited, &CRArray::validateRowOffset, setDistanceText,
               settings->rowOffset, parentFrame->previewPane.rowOffset);
}

void CRArray::OnColumnOffsetKillFocus() {
  commitEdited(IDC_COLUMN_OFFSET, columnOffsetEdited, &CRArray::validateColumnOffset,
               setDistanceText, settings->columnOffset, parentFrame->previewPane.columnOffset);
}

void CRArray::OnAngleKillFocus() {
  commitEdited(IDC_ARRAY_ANGLE, angleEdited, &CRArray::validateArrayAngle, setAngleText,
               settings->arrayAngle, parentFrame->previewPane.arrayAngle);
}

// ---- The whole page ----------------------------------------------------------------------

BOOL CRArray::checkAllFields() {
  // Counts are tested even when nobody touched them, unlike the three values below, which are
  // skipped unless edited.
  if (!isRowsTextValid()) {
    showRowsError();
    return FALSE;
  }
  if (!isColumnsTextValid()) {
    showColumnsError();
    return FALSE;
  }
  // Short-circuiting gives one warning at most. Values accepted before the failing one stay
  // committed: a bad angle does not undo a new row offset.
  return validateRowOffset() && validateColumnOffset() && validateArrayAngle();
}

BOOL CRArray::ValidatePage() {
  // Reopened on failure too: a closed gate would freeze the pane for the rest of the run.
  const ScopedFlag redrawsHeld(previewRedrawEnabled, 0);
  // The result is computed before redrawsHeld is destroyed, so the gate stays at 0 through all
  // checks and their warnings.
  return checkAllFields();
}

BOOL CRArray::PreTranslateMessage(MSG* msg) {
  // Returning TRUE swallows the key. F10 also arrives as WM_SYSKEYDOWN and so triggers the check;
  // other messages skip it.
  if (msg->message == WM_SYSKEYDOWN && !ValidatePage()) return TRUE;
  return CKwUiBaseDialog::PreTranslateMessage(msg);
}

// ---- Help --------------------------------------------------------------------------------

BOOL CRArray::OnHelpInfo(HELPINFO* info) { return OnPageHelp(info); }

// The flags make the search for a control under the mouse pass over disabled and hidden ones.
BOOL CRArray::OnPageHelp(HELPINFO* info) {
  return showPageHelp(*this, info, CWP_SKIPDISABLED | CWP_SKIPINVISIBLE);
}

}  // namespace zvarray
