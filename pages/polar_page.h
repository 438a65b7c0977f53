// The polar page of the Array dialog: the centre, the method and its values, the rotation
// of the copies and the objects' base point, typed or picked in the drawing.
#pragma once
#include "array_settings.h"
#include "icon_button.h"
#include "zvui_buttons.h"
#include "zvui_dialog.h"

namespace zvarray {

class CArrayFrame;

class CPolarArray : public CZvUiDialog {
  DECLARE_DYNAMIC(CPolarArray)

 public:
  CPolarArray();
  ~CPolarArray() override;

  // Checks the seven edits in order and stops at the first bad one (warned, focused). What
  // the edits hold is committed to the settings as a side effect; nothing is rewritten,
  // recalculated or handed to the preview. TRUE when all passed.
  BOOL ValidatePage();
  // After a new selection: the default base point, the default centre while the user has
  // given none, the controls and the preview.
  void RefreshFromSelection();
  // Help for a window request without a context id goes to the visible control under
  // the mouse. TRUE when the request was for a window of this page and was handled.
  virtual BOOL OnPageHelp(HELPINFO* info);
  // Alt keys go through only with acceptable values; Enter with objects selected first
  // lets the focused edit check itself.
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;

  // void Handler() for each of these.
  void OnMore();
  void OnLess();
  void OnDefaultBasePoint();
  void OnMethodChange();
  void OnCenterXChange();
  void OnCenterYChange();
  void OnBasePointXChange();
  void OnBasePointYChange();
  void OnItemCountChange();
  void OnFillAngleChange();
  void OnItemAngleChange();
  void OnPickFillAngle();
  void OnRotateItems();
  void OnPickCenter();
  void OnPickItemAngle();
  void OnPickBasePoint();
  void OnCenterXKillFocus();
  void OnCenterYKillFocus();
  void OnBasePointXKillFocus();
  void OnBasePointYKillFocus();
  void OnItemCountKillFocus();
  void OnFillAngleKillFocus();
  void OnItemAngleKillFocus();
  // BOOL OnHelpInfo(HELPINFO* info)
  BOOL OnHelpInfo(HELPINFO* info) override;

  DECLARE_MESSAGE_MAP()

 private:
  CZvUiPickButton basePointPick;
  CZvUiPickButton centerPick;
  CZvUiPickButton fillAnglePick;
  CZvUiPickButton itemAnglePick;

 public:
  int expanded;  // 1 while the base point section is shown

 private:
  int centerXEdited;
  int centerYEdited;
  int basePointXEdited;
  int basePointYEdited;
  int fillAngleEdited;
  int itemAngleEdited;
  // Typing in the count edit: only then does leaving it recalculate and repaint.
  int itemCountEdited;

 public:
  int validationFailed;  // set by every refused value; the frame clears and reads it

 private:
  CArrayFrame* parentFrame;
  double viewCenter[3];  // VIEWCTR when the page opened, z 0
  CIconButton moreButton;
  CIconButton lessButton;

 public:
  // Set by the frame before the page's window is created.
  ArraySettings* settings;

 private:
  enum Axis { kAxisX = 0, kAxisY = 1 };

  // Every control shown again from the settings, without taking that for typing.
  void refreshControls();
  void disableDerivedInputs();
  void readViewCenter();
  void enableInput(int id, bool enabled);
  void enableMethodInputs();
  // Recalculates the value the method derives, shows every value and hands the three
  // method values to the preview. Always TRUE.
  BOOL updateDerivedValues(BOOL itemAngleEdited);

  // The validators: TRUE when the edit's value is acceptable (or untouched).
  BOOL validateCenterX();
  BOOL validateCenterY();
  BOOL validateBasePointX();
  BOOL validateBasePointY();
  BOOL validateItemCount();
  BOOL validateFillAngle();
  BOOL validateItemAngle();
  BOOL validateDistance(int editId, int edited, Axis axis, double& field, UINT warningId);
  BOOL validateAngle(int editId, int edited, double& field, UINT warningId);
  BOOL refuseValue(UINT warningId, int editId);
  // Whether a coordinate lies within the drawing limits, or limits are not checked.
  BOOL isWithinLimits(int axis, double value) const;
  // The focused edit checks itself as it loses the focus; TRUE when it refused its value.
  BOOL focusedEditRefused();

  void commitCenter(int editId, int& edited, BOOL (CPolarArray::*validate)(), const double& value);
  void commitBasePoint(int editId, int& edited, BOOL (CPolarArray::*validate)(),
                       const double& value);
  void commitAngle(int editId, int& edited, BOOL (CPolarArray::*validate)(), const double& value,
                   BOOL recalculateForItemAngle);

  // The values handed to the preview pane, named by what they are.
  void copyCenterToPreview();
  void copyBasePointToPreview();
  void copyPolarValuesToPreview();
  void redrawPreview();

  // Picks: the dialog steps aside while the host asks; FALSE when nothing was given.
  BOOL pickPoint(UINT promptId, double (&point)[3]);
  BOOL pickAngle(UINT promptId, int (*input)(const double*, const wchar_t*, double*),
                 double& angle);
  void applyPickedAngle(double& field, double angle);
  void showBaseSection(bool shown);
  void enableBasePointEdits(BOOL enable);
  void applyDefaultBasePoint();
  void computeDefaultCenter();
  // A base point moved: the default centre follows it while the user has given none. TRUE
  // when it followed.
  BOOL followBasePoint();
};

}  // namespace zvarray
