// CIconButton: a small owner-drawn push button showing a 19 x 18 picture after an optional
// text label, with its own raised, pushed, focused and disabled looks.
#pragma once

#include "afxwin.h"

namespace zvarray {

class CIconButton : public CButton {
 public:
  CIconButton() = default;
  ~CIconButton() override;

  // Filled by the owner before the button is first drawn; the button owns both handles.
  CBitmap normalBitmap;    // light grey turned into the button face
  CBitmap disabledBitmap;  // light grey turned into white, drawn embossed
  int bitmapWidth = 0;     // 19 once both bitmaps exist
  int bitmapHeight = 0;    // 18 once both bitmaps exist

  void DrawItem(LPDRAWITEMSTRUCT item) override;

 protected:
  // Makes the template's button owner-drawn whatever its style was.
  void PreSubclassWindow() override;
  // void OnLButtonDblClk(UINT flags, CPoint point): the second click presses again.
  void OnLButtonDblClk(UINT flags, CPoint point);

  DECLARE_MESSAGE_MAP()
};

}  // namespace zvarray
