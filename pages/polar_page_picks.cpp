// CPolarArray's pick buttons, More and Less, its two check boxes, the objects' default base
// point and the default centre between the view centre and the base point.
#include <cmath>

#include "array_frame.h"
#include "page_support.h"
#include "polar_page.h"
#include "remembered_settings.h"
#include "resource_ids.h"
#include "turn_reduction.h"
#include "zvcore_input.h"
#include "zvcore_result.h"
#include "zvcore_selection.h"

namespace zvarray {

namespace {

// Halves away from zero, in double: a 32-bit integer would not hold the coordinates of
// large drawings.
double roundHalfAwayFromZero(double value) {
  return value > 0 ? std::trunc(value + 0.5) : std::trunc(value - 0.5);
}

double roundedMidpoint(double from, double to) {
  return roundHalfAwayFromZero((from - to) * 0.5 + to);
}

}  // namespace

// ---- Picks -------------------------------------------------------------------------------

BOOL CPolarArray::pickPoint(UINT promptId, double (&point)[3]) {
  parentFrame->BeginEditorCommand();
  const CString prompt = loadPrompt(promptId);
  const int result = zvedGetPoint(nullptr, prompt, point);
  endPick(*parentFrame);
  return result == ZV_NORMAL;
}

// Seen from the centre, so that the host's rubber band starts there.
BOOL CPolarArray::pickAngle(UINT promptId, int (*input)(const double*, const wchar_t*, double*),
                            double& angle) {
  parentFrame->BeginEditorCommand();
  const CString prompt = loadPrompt(promptId);
  const double center[3] = {settings->centerX, settings->centerY, 0.0};
  const int result = input(center, prompt, &angle);
  endPick(*parentFrame);
  return result == ZV_NORMAL;
}

// A picked zero is a full circle. Picked values are taken as given: neither the limits
// nor the sign test of the edits apply.
void CPolarArray::applyPickedAngle(double& field, double angle) {
  field = std::fabs(angle) < 1e-6 ? kFullTurn : angle;
  updateDerivedValues(FALSE);
  refreshControls();
  copyPolarValuesToPreview();
  redrawPreview();
}

void CPolarArray::OnPickCenter() {
  double point[3] = {};
  if (!pickPoint(IDS_PROMPT_CENTER, point)) return;
  settings->centerX = point[0];
  settings->centerY = point[1];
  centerRemembered = 1;
  refreshControls();
  copyCenterToPreview();
  redrawPreview();
}

void CPolarArray::OnPickBasePoint() {
  double point[3] = {};
  if (!pickPoint(IDS_PROMPT_BASE_POINT, point)) return;
  settings->basePointX = point[0];
  settings->basePointY = point[1];
  followBasePoint();
  refreshControls();
  copyBasePointToPreview();
  redrawPreview();
}

void CPolarArray::OnPickFillAngle() {
  double angle = 0.0;
  if (pickAngle(IDS_PROMPT_FILL_ANGLE, getRawAngle, angle))
    applyPickedAngle(settings->fillAngle, angle);
}

// Recalculated as for a count change: in method 1 an item angle that would overrun a full
// circle gives way to the count.
void CPolarArray::OnPickItemAngle() {
  double angle = 0.0;
  if (pickAngle(IDS_PROMPT_ITEM_ANGLE, zvedGetAngle, angle))
    applyPickedAngle(settings->itemAngle, angle);
}

// ---- More and Less -----------------------------------------------------------------------

// The base point edits and their pick button lie where only the expanded frame shows them.
void CPolarArray::showBaseSection(bool shown) {
  CWnd* hidden = GetDlgItem(shown ? IDC_MORE : IDC_LESS);
  CWnd* visible = GetDlgItem(shown ? IDC_LESS : IDC_MORE);
  const bool hadFocus = hidden && ::GetFocus() == hidden->m_hWnd;
  if (hidden) hidden->ShowWindow(SW_HIDE);
  if (visible) visible->ShowWindow(SW_SHOW);
  // The focus would stay on the hidden button, where no key reaches anything the user sees.
  if (hadFocus && visible) GotoDlgCtrl(visible);
  for (int id : {IDC_BASE_POINT_SECTION, IDC_DEFAULT_BASE_POINT})
    if (CWnd* control = GetDlgItem(id)) control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
  if (CWnd* compactArea = parentFrame->GetDlgItem(IDC_PAGE_AREA_COMPACT))
    compactArea->ShowWindow(shown ? SW_HIDE : SW_SHOW);
  if (CWnd* fullArea = parentFrame->GetDlgItem(IDC_PAGE_AREA_FULL))
    fullArea->ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

void CPolarArray::OnMore() {
  expanded = 1;
  parentFrame->ApplyExpandedLayout();
  showBaseSection(true);
}

void CPolarArray::OnLess() {
  expanded = 0;
  parentFrame->ApplyCompactLayout();
  showBaseSection(false);
}

// ---- Check boxes -------------------------------------------------------------------------

void CPolarArray::enableBasePointEdits(BOOL enable) {
  for (int id : {IDC_BASE_POINT_X, IDC_BASE_POINT_Y, IDC_PICK_BASE_POINT})
    enableInput(id, enable != FALSE);
}

// Checking takes the objects' base point but leaves the centre where it is; unchecking
// keeps the base point as the starting value of the edits.
void CPolarArray::OnDefaultBasePoint() {
  const bool useDefault = IsDlgButtonChecked(IDC_DEFAULT_BASE_POINT) == BST_CHECKED;
  settings->useDefaultBasePoint = useDefault ? 1 : 0;
  enableBasePointEdits(!useDefault);
  if (useDefault) {
    applyDefaultBasePoint();
    refreshControls();
  }
  copyBasePointToPreview();
  redrawPreview();
}

void CPolarArray::OnRotateItems() {
  settings->rotateItems = IsDlgButtonChecked(IDC_ROTATE_ITEMS) == BST_CHECKED ? 1 : 0;
  parentFrame->previewPane.rotateItems = settings->rotateItems;
  redrawPreview();
}

// ---- Base point and centre ---------------------------------------------------------------

void CPolarArray::RefreshFromSelection() {
  applyDefaultBasePoint();
  followBasePoint();
  refreshControls();
  copyCenterToPreview();
  copyBasePointToPreview();
  redrawPreview();
}

// With no objects selected the default base point is the origin.
void CPolarArray::applyDefaultBasePoint() {
  if (!settings->useDefaultBasePoint) return;
  ZvGePoint3d point{0.0, 0.0, 0.0};
  if (settings->selectionCount > 0) getBasePoint(point);
  settings->basePointX = point.x;
  settings->basePointY = point.y;
}

// Each axis on its own: a rounded coordinate outside the checked limits keeps the old one.
void CPolarArray::computeDefaultCenter() {
  const double x = roundedMidpoint(viewCenter[0], settings->basePointX);
  const double y = roundedMidpoint(viewCenter[1], settings->basePointY);
  if (isWithinLimits(kAxisX, x)) settings->centerX = x;
  if (isWithinLimits(kAxisY, y)) settings->centerY = y;
}

BOOL CPolarArray::followBasePoint() {
  if (centerRemembered) return FALSE;
  computeDefaultCenter();
  return TRUE;
}

}  // namespace zvarray
