// The polar page of the Array dialog: the child page the frame shows while the array type
// is polar. So far it offers the frame what the frame calls; its edits, picks and checks
// are not built yet, so it has no value to refuse and none that follows the selection.
#pragma once
#include "array_settings.h"
#include "zvui_dialog.h"

namespace zvarray {

class CPolarArray : public CZvUiDialog {
  DECLARE_DYNAMIC(CPolarArray)

 public:
  CPolarArray();

  // 1 when every value on the page is acceptable: always, while the page has no edits.
  BOOL ValidatePage();
  // Called by the frame after each new selection; nothing on the page depends on it yet.
  void RefreshFromSelection();
  // Help for a window request without a context id goes to the visible control under
  // the mouse. TRUE when the request was for a window of this page and was handled.
  virtual BOOL OnPageHelp(HELPINFO* info);

  int expanded;          // 1 while the base point section is shown
  int validationFailed;  // set by every refused value; the frame clears and reads it
  // Set by the frame before the page's window is created.
  ArraySettings* settings = nullptr;

 protected:
  BOOL OnInitDialog() override;
  // BOOL OnHelpInfo(HELPINFO* info)
  BOOL OnHelpInfo(HELPINFO* info) override;

  DECLARE_MESSAGE_MAP()
};

}  // namespace zvarray
