// A window holding one button of each owner-drawn kind, for pixels and clicks.
#pragma once
#include "zvui_buttons.h"

// The standard image of each kind, as the drawing promises it.
template <class Button>
class ExposedButton : public Button {
 public:
  using Button::StandardImage;
};

using TestPickButton = ExposedButton<CZvUiPickButton>;
using TestSelectButton = ExposedButton<CZvUiSelectButton>;
using TestUnitCellButton = ExposedButton<CKwUiBitmapButton>;

enum { kPickId = 101, kSelectId = 102, kUnitCellId = 103 };

class ButtonHost {
 public:
  ButtonHost();
  ~ButtonHost();
  ButtonHost(const ButtonHost&) = delete;
  ButtonHost& operator=(const ButtonHost&) = delete;

  HWND handle() const { return window.m_hWnd; }

  CWnd window;
  TestPickButton pick;
  TestSelectButton select;
  TestUnitCellButton unitCell;
};
