// The modal Array dialog: both pages, the preview pane, the selection and the settings
// record; it switches the array type, resizes for the polar page, guards its buttons and
// keys with whole-page checks, on OK checks the count and runs the array command, and on
// Preview shows the array in the drawing until the user keeps or changes it.
#pragma once
#include "array_settings.h"
#include "polar_page.h"
#include "preview_pane.h"
#include "rectangular_page.h"
#include "zvcore_documents.h"
#include "zvui_buttons.h"
#include "zvui_dialog.h"

namespace zvarray {

class CArrayFrame : public CZvUiDialog {
  DECLARE_DYNAMIC(CArrayFrame)

 public:
  explicit CArrayFrame(CWnd* parent);

  // Frame height and page placement; the width never changes. The polar page asks for
  // them with its More and Less buttons.
  void ApplyExpandedLayout();
  void ApplyCompactLayout();
  // Repaints the preview pane now, unless a whole-page check holds redraws back.
  void RedrawPreview();
  // Before a button acts on the values: moves the focus to that button, as a mouse
  // press on it would, so the edit that had the focus commits its typed value (or
  // warns). FALSE when that edit refused its value and took the focus back.
  BOOL CommitFocusedEdit(int buttonId);
  void SaveToRememberedSettings();

  BOOL DestroyWindow() override;
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  // void Handler() for each of these.
  void OnRectangularType();
  void OnPolarType();
  void OnSelectObjects();
  void OnPreview();
  void OnHelpButton();
  // BOOL OnHelpInfo(HELPINFO* info)
  BOOL OnHelpInfo(HELPINFO* info) override;

  DECLARE_MESSAGE_MAP()

 private:
  int typeRadio;
  CRArray rectPage;
  CPolarArray polarPage;
  int frameWidth;
  int compactHeight;
  int fullHeight;

 public:
  // The pages copy each accepted value into the pane and hold validation while Cancel
  // is pressed.
  CPreviewWnd previewPane;
  int validateOnKillFocus;

 private:
  CZvUiSelectButton selectButton;

 public:
  ArraySettings settings;

 private:
  double openSnapAngle;  // SNAPANG at initialisation, radians

  void CreatePage(CZvUiDialog& page, UINT templateId, bool active);
  void ApplyLayout(int height, int pageAreaId);
  int MeasureCompactHeight() const;
  void SetUpPreviewPane();
  void ShowAngleDirectionNote();
  void EnableArrayButtons();
  void ShowPage(CZvUiDialog& page, bool shown);
  void ShowArrayType(unsigned int arrayType);
  BOOL ValidatePages();
  BOOL StepAsideWithinLimit();
  void KeepPreview(ZvTransactionManager& transactions, ZvTransaction* preview);
  void UndoPreview(ZvTransactionManager& transactions, ZvTransaction* preview);
  BOOL OnLeftButtonDown(const MSG& msg);
  BOOL OnLeftButtonUp(const MSG& msg);
  bool IsOnCancelButton(POINT screen) const;
  void WatchCancelCapture();
  static LRESULT CALLBACK CancelButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam,
                                           UINT_PTR id, DWORD_PTR frame);
};

}  // namespace zvarray
