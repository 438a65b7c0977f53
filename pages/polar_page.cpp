// CPolarArray: the polar page, its data exchange, change tracking, the checks of its edits,
// its method list, its keys and its help.
#include "polar_page.h"

#include <climits>
#include <cmath>
#include <cwctype>

#include "afx_dataexchange.h"
#include "array_frame.h"
#include "count_text.h"
#include "page_support.h"
#include "polar_methods.h"
#include "preview_redraw.h"
#include "remembered_settings.h"
#include "resource_ids.h"
#include "resource_library.h"
#include "turn_reduction.h"
#include "value_text.h"
#include "zvcore_result.h"
#include "zvcore_variables.h"
#include "zvdb_services.h"
#include "zvdb_units.h"

namespace zvarray {

IMPLEMENT_DYNAMIC(CPolarArray, CZvUiDialog)

BEGIN_MESSAGE_MAP(CPolarArray, CZvUiDialog)
  ON_BN_CLICKED(IDC_MORE, OnMore)                            // void OnMore()
  ON_BN_CLICKED(IDC_LESS, OnLess)                            // void OnLess()
  ON_BN_CLICKED(IDC_DEFAULT_BASE_POINT, OnDefaultBasePoint)  // void OnDefaultBasePoint()
  ON_CBN_SELCHANGE(IDC_POLAR_METHOD, OnMethodChange)         // void OnMethodChange()
  ON_EN_CHANGE(IDC_CENTER_X, OnCenterXChange)                // void OnCenterXChange()
  ON_EN_CHANGE(IDC_CENTER_Y, OnCenterYChange)                // void OnCenterYChange()
  ON_EN_CHANGE(IDC_BASE_POINT_X, OnBasePointXChange)         // void OnBasePointXChange()
  ON_EN_CHANGE(IDC_BASE_POINT_Y, OnBasePointYChange)         // void OnBasePointYChange()
  ON_EN_CHANGE(IDC_ITEM_COUNT, OnItemCountChange)            // void OnItemCountChange()
  ON_EN_CHANGE(IDC_FILL_ANGLE, OnFillAngleChange)            // void OnFillAngleChange()
  ON_EN_CHANGE(IDC_ITEM_ANGLE, OnItemAngleChange)            // void OnItemAngleChange()
  ON_BN_CLICKED(IDC_PICK_FILL_ANGLE, OnPickFillAngle)        // void OnPickFillAngle()
  ON_BN_CLICKED(IDC_ROTATE_ITEMS, OnRotateItems)             // void OnRotateItems()
  ON_BN_CLICKED(IDC_PICK_CENTER, OnPickCenter)               // void OnPickCenter()
  ON_BN_CLICKED(IDC_PICK_ITEM_ANGLE, OnPickItemAngle)        // void OnPickItemAngle()
  ON_BN_CLICKED(IDC_PICK_BASE_POINT, OnPickBasePoint)        // void OnPickBasePoint()
  ON_EN_KILLFOCUS(IDC_CENTER_X, OnCenterXKillFocus)          // void OnCenterXKillFocus()
  ON_EN_KILLFOCUS(IDC_CENTER_Y, OnCenterYKillFocus)          // void OnCenterYKillFocus()
  ON_EN_KILLFOCUS(IDC_BASE_POINT_X, OnBasePointXKillFocus)   // void OnBasePointXKillFocus()
  ON_EN_KILLFOCUS(IDC_BASE_POINT_Y, OnBasePointYKillFocus)   // void OnBasePointYKillFocus()
  ON_EN_KILLFOCUS(IDC_ITEM_COUNT, OnItemCountKillFocus)      // void OnItemCountKillFocus()
  ON_EN_KILLFOCUS(IDC_FILL_ANGLE, OnFillAngleKillFocus)      // void OnFillAngleKillFocus()
  ON_EN_KILLFOCUS(IDC_ITEM_ANGLE, OnItemAngleKillFocus)      // void OnItemAngleKillFocus()
  ON_WM_HELPINFO()                                           // BOOL OnHelpInfo(HELPINFO* info)
END_MESSAGE_MAP()

namespace {

constexpr int kPageEdits[] = {IDC_CENTER_X,   IDC_CENTER_Y,     IDC_ITEM_COUNT,  IDC_FILL_ANGLE,
                              IDC_ITEM_ANGLE, IDC_BASE_POINT_X, IDC_BASE_POINT_Y};
constexpr int kIconWidth = 19;
constexpr int kIconHeight = 18;
// The bitmaps' background, shown as the button face (normal) or white (embossed when
// disabled).
constexpr COLORREF kIconBackground = RGB(192, 192, 192);

bool hasIconSize(const CBitmap& bitmap) {
  BITMAP size = {};
  return bitmap.GetBitmap(&size) && size.bmWidth == kIconWidth && size.bmHeight == kIconHeight;
}

// One picture of a bitmap resource with its background in the given colour, at the icon
// size. A picture drawn at that size is taken as it is: the copy would be the same pixels in
// the same kind of bitmap, and on Wine it costs a screen device context and its round trips.
bool buildMappedImage(CBitmap& image, UINT bitmapId, COLORREF background) {
  COLORMAP map = {kIconBackground, background};
  CBitmap mapped;
  if (!mapped.LoadMappedBitmap(bitmapId, 0, &map, 1)) return false;
  if (hasIconSize(mapped)) return image.Attach(mapped.Detach());
  HANDLE sized =
      ::CopyImage(mapped.GetSafeHandle(), IMAGE_BITMAP, kIconWidth, kIconHeight, LR_DEFAULTCOLOR);
  return sized && image.Attach(sized);
}

// Both pictures of an icon button; the sizes only when both exist, so that the button
// draws no picture at all rather than half of one.
BOOL BuildIconImages(CIconButton& button, UINT bitmapId) {
  ModuleResourceScope resources;
  const bool normal = buildMappedImage(button.normalBitmap, bitmapId, ::GetSysColor(COLOR_BTNFACE));
  const bool disabled = buildMappedImage(button.disabledBitmap, bitmapId, RGB(255, 255, 255));
  if (!normal || !disabled) return FALSE;
  button.bitmapWidth = kIconWidth;
  button.bitmapHeight = kIconHeight;
  return TRUE;
}

// The whole number at the start of a text, as _wtoi reads it (blanks, a sign, digits up
// to the first other character; 0 without digits), but held at the int range where the
// digits run beyond it.
int leadingInteger(const wchar_t* text) {
  while (std::iswspace(*text)) ++text;
  const bool negative = *text == L'-';
  if (*text == L'-' || *text == L'+') ++text;
  long long value = 0;
  for (; std::iswdigit(*text); ++text) {
    value = value * 10 + (*text - L'0');
    if (value > static_cast<long long>(INT_MAX) + 1) break;
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

bool isFullTurn(double angle) { return std::fabs(std::fabs(angle) - kFullTurn) < 1e-6; }

}  // namespace

CPolarArray::CPolarArray()
    : CZvUiDialog(IDD_POLAR_PAGE, nullptr, nullptr),
      expanded(0),
      centerXEdited(0),
      centerYEdited(0),
      basePointXEdited(0),
      basePointYEdited(0),
      fillAngleEdited(0),
      itemAngleEdited(0),
      itemCountEdited(0),
      validationFailed(0),
      parentFrame(nullptr),
      viewCenter{0.0, 0.0, 0.0},
      settings(nullptr) {
  BuildIconImages(moreButton, IDB_MORE_ARROW);
  BuildIconImages(lessButton, IDB_LESS_ARROW);
}

CPolarArray::~CPolarArray() = default;

void CPolarArray::DoDataExchange(CDataExchange* dx) {
  CZvUiDialog::DoDataExchange(dx);
  DDX_Text(dx, IDC_ITEM_COUNT, settings->itemCount);
  DDX_Check(dx, IDC_ROTATE_ITEMS, settings->rotateItems);
  DDX_Check(dx, IDC_DEFAULT_BASE_POINT, settings->useDefaultBasePoint);
  DDX_Control(dx, IDC_PICK_BASE_POINT, basePointPick);
  DDX_Control(dx, IDC_PICK_CENTER, centerPick);
  DDX_Control(dx, IDC_PICK_FILL_ANGLE, fillAnglePick);
  DDX_Control(dx, IDC_PICK_ITEM_ANGLE, itemAnglePick);
  if (!dx->m_bSaveAndValidate) {
    setDistanceText(GetDlgItem(IDC_CENTER_X), settings->centerX);
    setDistanceText(GetDlgItem(IDC_CENTER_Y), settings->centerY);
    setDistanceText(GetDlgItem(IDC_BASE_POINT_X), settings->basePointX);
    setDistanceText(GetDlgItem(IDC_BASE_POINT_Y), settings->basePointY);
    setAngleText(GetDlgItem(IDC_FILL_ANGLE), settings->fillAngle);
    setAngleText(GetDlgItem(IDC_ITEM_ANGLE), settings->itemAngle);
  }
}

// The count is written by the data exchange itself, not by the text setters: the flag is
// held for the whole exchange so that rewriting it is not taken for typing.
void CPolarArray::refreshControls() {
  const ScopedFlag moduleText(settingControlText, 1);
  UpdateData(FALSE);
}

BOOL CPolarArray::OnInitDialog() {
  SetContextHelpPrefix(L"ARRY");
  CZvUiDialog::OnInitDialog();
  itemCountEdited = 0;  // the first exchange wrote the count
  parentFrame = dynamic_cast<CArrayFrame*>(GetParent());
  ModuleResourceScope resources;
  for (UINT id : {IDS_METHOD_COUNT_AND_FILL, IDS_METHOD_COUNT_AND_ITEM_ANGLE,
                  IDS_METHOD_FILL_AND_ITEM_ANGLE}) {
    CString text;
    text.LoadString(id);
    SendDlgItemMessage(IDC_POLAR_METHOD, CB_ADDSTRING, 0,
                       reinterpret_cast<LPARAM>(static_cast<const wchar_t*>(text)));
  }
  SendDlgItemMessage(IDC_POLAR_METHOD, CB_SETCURSEL, settings->polarMethod);
  disableDerivedInputs();
  enableBasePointEdits(!settings->useDefaultBasePoint);
  readViewCenter();
  expanded = 0;
  moreButton.SubclassDlgItem(IDC_MORE, this);
  lessButton.SubclassDlgItem(IDC_LESS, this);
  basePointPick.AutoLoad();
  centerPick.AutoLoad();
  fillAnglePick.AutoLoad();
  itemAnglePick.AutoLoad();
  for (int id : kPageEdits)
    if (CWnd* edit = GetDlgItem(id)) edit->SendMessage(EM_LIMITTEXT, kValueTextSize);
  parentFrame->ApplyCompactLayout();
  return TRUE;
}

// Only what the method derives is disabled here; the template decides the rest.
void CPolarArray::disableDerivedInputs() {
  const MethodInputs inputs = methodInputs(settings->polarMethod);
  if (!inputs.itemCount) enableInput(IDC_ITEM_COUNT, false);
  if (!inputs.fillAngle) {
    enableInput(IDC_FILL_ANGLE, false);
    enableInput(IDC_PICK_FILL_ANGLE, false);
  }
  if (!inputs.itemAngle) {
    enableInput(IDC_ITEM_ANGLE, false);
    enableInput(IDC_PICK_ITEM_ANGLE, false);
  }
}

// A host without the variable leaves the view centre at the origin.
void CPolarArray::readViewCenter() {
  resbuf value{};
  const bool read = zvedGetVar(L"viewctr", &value) == ZV_NORMAL && value.restype == ZV_TYPE_POINT;
  viewCenter[0] = read ? value.value.point[0] : 0.0;
  viewCenter[1] = read ? value.value.point[1] : 0.0;
  viewCenter[2] = 0.0;
}

void CPolarArray::enableInput(int id, bool enabled) {
  if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enabled);
}

// ---- Methods -----------------------------------------------------------------------------

void CPolarArray::enableMethodInputs() {
  const MethodInputs inputs = methodInputs(settings->polarMethod);
  enableInput(IDC_ITEM_COUNT, inputs.itemCount);
  enableInput(IDC_FILL_ANGLE, inputs.fillAngle);
  enableInput(IDC_PICK_FILL_ANGLE, inputs.fillAngle);
  enableInput(IDC_ITEM_ANGLE, inputs.itemAngle);
  enableInput(IDC_PICK_ITEM_ANGLE, inputs.itemAngle);
}

void CPolarArray::OnMethodChange() {
  const int selection = static_cast<int>(SendDlgItemMessage(IDC_POLAR_METHOD, CB_GETCURSEL));
  settings->polarMethod = selection == 1 || selection == 2 ? selection : 0;
  enableMethodInputs();
  parentFrame->previewPane.polarMethod = settings->polarMethod;
  updateDerivedValues(FALSE);
  redrawPreview();
}

BOOL CPolarArray::updateDerivedValues(BOOL itemAngleEdited) {
  PolarValues values{settings->itemCount, settings->fillAngle, settings->itemAngle};
  if (!deriveMissingValue(settings->polarMethod, values, itemAngleEdited)) return TRUE;
  settings->itemCount = values.itemCount;
  settings->fillAngle = values.fillAngle;
  settings->itemAngle = values.itemAngle;
  refreshControls();
  copyPolarValuesToPreview();
  return TRUE;
}

// ---- Preview hand-over -------------------------------------------------------------------

void CPolarArray::copyCenterToPreview() {
  parentFrame->previewPane.centerX = settings->centerX;
  parentFrame->previewPane.centerY = settings->centerY;
}

// The pane's centre stays as it was, even when the default centre followed the base point.
void CPolarArray::copyBasePointToPreview() {
  parentFrame->previewPane.basePointX = settings->basePointX;
  parentFrame->previewPane.basePointY = settings->basePointY;
}

void CPolarArray::copyPolarValuesToPreview() {
  parentFrame->previewPane.itemCount = settings->itemCount;
  parentFrame->previewPane.fillAngle = settings->fillAngle;
  parentFrame->previewPane.itemAngle = settings->itemAngle;
}

void CPolarArray::redrawPreview() { parentFrame->RedrawPreview(); }

// ---- Change tracking ---------------------------------------------------------------------

void CPolarArray::OnCenterXChange() {
  if (noteTyping(centerXEdited)) centerRemembered = 1;
}

void CPolarArray::OnCenterYChange() {
  if (noteTyping(centerYEdited)) centerRemembered = 1;
}

void CPolarArray::OnBasePointXChange() { noteTyping(basePointXEdited); }

void CPolarArray::OnBasePointYChange() { noteTyping(basePointYEdited); }

void CPolarArray::OnItemCountChange() { noteTyping(itemCountEdited); }

void CPolarArray::OnFillAngleChange() { noteTyping(fillAngleEdited); }

void CPolarArray::OnItemAngleChange() { noteTyping(itemAngleEdited); }

// ---- Validators --------------------------------------------------------------------------

// A refused value's warning goes with the focus on the edit named, or, when the method has
// that edit disabled (the derived value), on an input the user can change: a disabled edit
// cannot take the focus, and the page would refuse every click while the value stands.
BOOL CPolarArray::refuseValue(UINT warningId, int editId) {
  CString text;
  if (warningId == IDS_COUNT_OUT_OF_RANGE)
    text.Format(IDS_COUNT_OUT_OF_RANGE, kMinItems, kMaxCount);
  else
    text.LoadString(warningId);
  CWnd* edit = GetDlgItem(editId);
  if (edit && !edit->IsWindowEnabled()) {
    CWnd* count = GetDlgItem(IDC_ITEM_COUNT);
    edit = count && count->IsWindowEnabled() ? count : GetDlgItem(IDC_ITEM_ANGLE);
  }
  reportRefusedValue(*this, *parentFrame, text, edit ? edit->m_hWnd : nullptr, RefocusMode::Plain);
  validationFailed = 1;
  return FALSE;
}

BOOL CPolarArray::isWithinLimits(int axis, double value) const {
  resbuf limitCheck{};
  if (zvedGetVar(L"LIMCHECK", &limitCheck) != ZV_NORMAL || limitCheck.value.shortValue == 0)
    return TRUE;
  const ZvDbDatabase* drawing = zvdbHostApplicationServices()->workingDatabase();
  if (!drawing) return TRUE;
  const ZvGePoint2d low = drawing->limmin();
  const ZvGePoint2d high = drawing->limmax();
  const double lowest = axis == kAxisX ? low.x : low.y;
  const double highest = axis == kAxisX ? high.x : high.y;
  return value < lowest || value > highest ? FALSE : TRUE;
}

// The conversion writes straight into the field, also when the value is then refused.
BOOL CPolarArray::validateDistance(int editId, int edited, Axis axis, double& field,
                                   UINT warningId) {
  if (!edited) return TRUE;
  CWnd* edit = GetDlgItem(editId);
  if (!edit) return FALSE;
  CString text;
  edit->GetWindowText(text);
  if (zvdbDisToF(text, -1, &field) == ZV_NORMAL && isWithinLimits(axis, field)) return TRUE;
  return refuseValue(warningId, editId);
}

BOOL CPolarArray::validateCenterX() {
  return validateDistance(IDC_CENTER_X, centerXEdited, kAxisX, settings->centerX, IDS_BAD_CENTER);
}

BOOL CPolarArray::validateCenterY() {
  return validateDistance(IDC_CENTER_Y, centerYEdited, kAxisY, settings->centerY, IDS_BAD_CENTER);
}

BOOL CPolarArray::validateBasePointX() {
  return validateDistance(IDC_BASE_POINT_X, basePointXEdited, kAxisX, settings->basePointX,
                          IDS_BAD_BASE_POINT);
}

BOOL CPolarArray::validateBasePointY() {
  return validateDistance(IDC_BASE_POINT_Y, basePointYEdited, kAxisY, settings->basePointY,
                          IDS_BAD_BASE_POINT);
}

// Read on every call, touched or not. One item is always refused; the angles as they
// stand choose which message and which edit.
BOOL CPolarArray::validateItemCount() {
  CWnd* edit = GetDlgItem(IDC_ITEM_COUNT);
  if (!edit) return FALSE;
  CString text;
  edit->GetWindowText(text);
  settings->itemCount = leadingInteger(text);
  if (settings->itemCount == 1) {
    if (settings->itemAngle > std::fabs(settings->fillAngle))
      return refuseValue(IDS_ONE_ITEM_FILL_ANGLE, IDC_FILL_ANGLE);
    if (settings->polarMethod == 2 ||
        (settings->itemAngle == settings->fillAngle && isFullTurn(settings->fillAngle)))
      return refuseValue(IDS_ONE_ITEM_ITEM_ANGLE, IDC_ITEM_ANGLE);
  }
  if (settings->itemCount >= kMinItems && settings->itemCount <= kMaxCount) return TRUE;
  return refuseValue(IDS_COUNT_OUT_OF_RANGE, IDC_ITEM_COUNT);
}

// A zero angle is read as a full turn.
BOOL CPolarArray::validateAngle(int editId, int edited, double& field, UINT warningId) {
  if (!edited) return TRUE;
  CWnd* edit = GetDlgItem(editId);
  if (!edit) return FALSE;
  if (getAngleFromText(edit, &field, 0)) return TRUE;
  return refuseValue(warningId, editId);
}

BOOL CPolarArray::validateFillAngle() {
  return validateAngle(IDC_FILL_ANGLE, fillAngleEdited, settings->fillAngle, IDS_BAD_FILL_ANGLE);
}

BOOL CPolarArray::validateItemAngle() {
  if (!validateAngle(IDC_ITEM_ANGLE, itemAngleEdited, settings->itemAngle, IDS_BAD_ITEM_ANGLE))
    return FALSE;
  if (!itemAngleEdited || settings->itemAngle > 0) return TRUE;
  return refuseValue(IDS_ITEM_ANGLE_NOT_POSITIVE, IDC_ITEM_ANGLE);
}

// ---- Kill focus --------------------------------------------------------------------------

void CPolarArray::commitCenter(int editId, int& edited, BOOL (CPolarArray::*validate)(),
                               const double& value) {
  if (!killFocusChecks(*parentFrame, edited) || !(this->*validate)()) return;
  setDistanceText(GetDlgItem(editId), value);
  copyCenterToPreview();
  redrawPreview();
  edited = 0;
}

void CPolarArray::commitBasePoint(int editId, int& edited, BOOL (CPolarArray::*validate)(),
                                  const double& value) {
  if (!killFocusChecks(*parentFrame, edited) || !(this->*validate)()) return;
  setDistanceText(GetDlgItem(editId), value);
  if (followBasePoint()) refreshControls();
  copyBasePointToPreview();
  redrawPreview();
  edited = 0;
}

void CPolarArray::commitAngle(int editId, int& edited, BOOL (CPolarArray::*validate)(),
                              const double& value, BOOL recalculateForItemAngle) {
  if (!killFocusChecks(*parentFrame, edited) || !(this->*validate)()) return;
  setAngleText(GetDlgItem(editId), value);
  updateDerivedValues(recalculateForItemAngle);
  copyPolarValuesToPreview();
  redrawPreview();
  edited = 0;
}

void CPolarArray::OnCenterXKillFocus() {
  commitCenter(IDC_CENTER_X, centerXEdited, &CPolarArray::validateCenterX, settings->centerX);
}

void CPolarArray::OnCenterYKillFocus() {
  commitCenter(IDC_CENTER_Y, centerYEdited, &CPolarArray::validateCenterY, settings->centerY);
}

void CPolarArray::OnBasePointXKillFocus() {
  commitBasePoint(IDC_BASE_POINT_X, basePointXEdited, &CPolarArray::validateBasePointX,
                  settings->basePointX);
}

void CPolarArray::OnBasePointYKillFocus() {
  commitBasePoint(IDC_BASE_POINT_Y, basePointYEdited, &CPolarArray::validateBasePointY,
                  settings->basePointY);
}

// The count is checked whenever it loses the focus; only a typed one is recalculated from
// and shown again, so that passing through the edit changes nothing.
void CPolarArray::OnItemCountKillFocus() {
  if (!killFocusChecks(*parentFrame) || !validateItemCount() || !itemCountEdited) return;
  updateDerivedValues(FALSE);
  copyPolarValuesToPreview();
  redrawPreview();
  itemCountEdited = 0;
}

void CPolarArray::OnFillAngleKillFocus() {
  commitAngle(IDC_FILL_ANGLE, fillAngleEdited, &CPolarArray::validateFillAngle, settings->fillAngle,
              FALSE);
}

// A typed item angle in method 1 keeps itself and changes the count where the items would
// overrun a full circle.
void CPolarArray::OnItemAngleKillFocus() {
  commitAngle(IDC_ITEM_ANGLE, itemAngleEdited, &CPolarArray::validateItemAngle, settings->itemAngle,
              TRUE);
}

// ---- The whole page ----------------------------------------------------------------------

BOOL CPolarArray::ValidatePage() {
  const ScopedFlag redrawsHeld(previewRedrawEnabled, 0);
  return validateCenterX() && validateCenterY() && validateBasePointX() && validateBasePointY() &&
         validateItemCount() && validateFillAngle() && validateItemAngle();
}

BOOL CPolarArray::focusedEditRefused() {
  validationFailed = 0;
  SetFocus();
  return validationFailed;
}

// Key-downs never reach the base class: the frame handles navigation and the default button.
BOOL CPolarArray::PreTranslateMessage(MSG* msg) {
  switch (msg->message) {
    case WM_SYSKEYDOWN:
      if (!ValidatePage()) return TRUE;
      [[fallthrough]];
    case WM_KEYDOWN:
      return msg->wParam == VK_RETURN && settings->selectionCount > 0 && focusedEditRefused();
    default:
      return CKwUiBaseDialog::PreTranslateMessage(msg);
  }
}

// ---- Help --------------------------------------------------------------------------------

BOOL CPolarArray::OnHelpInfo(HELPINFO* info) { return OnPageHelp(info); }

BOOL CPolarArray::OnPageHelp(HELPINFO* info) {
  return showPageHelp(*this, info, CWP_SKIPINVISIBLE);
}

}  // namespace zvarray
