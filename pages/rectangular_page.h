// The rectangular page of the Array dialog: rows, columns, the distances between them and
// the angle of the array, typed or picked in the drawing.
#pragma once
#include "array_settings.h"
#include "zvui_buttons.h"
#include "zvui_dialog.h"

namespace zvarray {

class CArrayFrame;

class CRArray : public CZvUiDialog {
  DECLARE_DYNAMIC(CRArray)

 public:
  CRArray();
  ~CRArray() override;

  // Checks every edit in order and stops at the first bad one (warned, focused). The
  // distances and the angle are committed as a side effect; rows and columns are only
  // tested. 1 when all passed.
  BOOL ValidatePage();
  // Help for a window request without a context id goes to the control under the mouse.
  // 1 when the request was for a window of this page and was handled.
  virtual BOOL OnPageHelp(HELPINFO* info);
  // An Alt key press is let through only when the page holds acceptable values.
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;

  // void Handler() for each of these.
  void OnRowsChange();
  void OnColumnsChange();
  void OnAngleChange();
  void OnRowOffsetChange();
  void OnColumnOffsetChange();
  void OnRowsKillFocus();
  void OnColumnsKillFocus();
  void OnRowOffsetKillFocus();
  void OnColumnOffsetKillFocus();
  void OnAngleKillFocus();
  void OnPickAngle();
  void OnPickColumnOffset();
  void OnPickRowOffset();
  void OnPickUnitCell();
  // BOOL OnHelpInfo(HELPINFO* info)
  BOOL OnHelpInfo(HELPINFO* info) override;

  DECLARE_MESSAGE_MAP()

 private:
  CZvUiPickButton anglePickButton;
  CZvUiPickButton rowOffsetPickButton;
  CZvUiPickButton columnOffsetPickButton;
  CKwUiBitmapButton unitCellButton;
  int angleEdited;
  int rowOffsetEdited;
  int columnOffsetEdited;
  CArrayFrame* parentFrame;

 public:
  // Set by the frame before the page's window is created.
  ArraySettings* settings;

 private:
  BOOL isRowsTextValid() const;
  BOOL isColumnsTextValid() const;
  void showRowsError();
  void showColumnsError();
  void showCountError(int editId);
  // The kill-focus commit of rows or columns: checked, stored, handed to the pane.
  void commitCount(BOOL (CRArray::*isValid)() const, void (CRArray::*showError)(), int editId,
                   short& field, int& paneField);
  BOOL validateRowOffset();
  BOOL validateColumnOffset();
  BOOL validateArrayAngle();
  BOOL checkDistance(int editId, int edited, double& field, UINT warningId);
  void warnAndFocus(CWnd* edit, UINT warningId);
  // The kill-focus commit of a distance or the angle: checked, shown in display form,
  // handed to the pane.
  void commitEdited(int editId, int& edited, BOOL (CRArray::*check)(), void (*show)(CWnd*, double),
                    const double& value, double& paneValue);
  BOOL checkAllFields();
  // Either distance from two points; the sign from the axis given (0 x, 1 y).
  void pickDistance(UINT firstPromptId, int signAxis, double& field);
  // The picked values shown in the edits and the pane.
  void showPickedValues();
  void copyValuesToPane();
};

}  // namespace zvarray
