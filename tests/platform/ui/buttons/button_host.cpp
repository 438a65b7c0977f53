// The window with the three kinds of owner-drawn button.
#include "button_host.h"

namespace {

// Creates the host's popup window and its three child buttons. Each button gets its window first,
// then the stock GUI font, and only then AutoLoad, which returns false for a button that has no
// window yet.
void createButton(CKwUiOwnerDrawButton& button, const wchar_t* caption, const RECT& rect,
                  CWnd& parent, UINT id) {
  button.Create(caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, rect, &parent, id);
  button.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  button.AutoLoad();
}

}  // namespace

ButtonHost::ButtonHost() {
  window.CreateEx(0, nullptr, L"Owner-drawn buttons", WS_POPUP | WS_CAPTION | WS_VISIBLE,
                  CRect(40, 40, 340, 200), nullptr, 0);
  createButton(pick, L"Pick row offset", CRect(10, 10, 34, 30), window, kPickId);
  createButton(select, L"&Select objects", CRect(10, 50, 170, 76), window, kSelectId);
  createButton(unitCell, L"Pick both offsets", CRect(200, 10, 244, 54), window, kUnitCellId);
}

// This also destroys the buttons' child windows, while the button members that wrap them still
// exist.
ButtonHost::~ButtonHost() { window.DestroyWindow(); }
