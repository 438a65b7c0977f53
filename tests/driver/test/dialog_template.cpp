// Building dialog templates in memory, so the tests need no resource file.
#include "dialog_template.h"

namespace zvtest::testing_support {
namespace {

// Lays out a dialog template word by word in one vector: the constructor writes the header with
// its font, and each add appends one control and raises the count in the header. The order of the
// pushes is the binary format Windows reads, so none may be moved or dropped. A pointer from get()
// can go stale with the next add, which may reallocate the vector.
constexpr size_t kItemCountIndex = 4;  // in words: after style and extended style

}  // namespace

DialogTemplate::DialogTemplate(const std::wstring& caption, short width, short height) {
  // DS_SETFONT promises a point size and a font name after the caption; the constructor's last two
  // steps supply them.
  appendDword(DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU);
  appendDword(0);
  words_.push_back(0);  // item count, raised by add()
  for (short value : {short{20}, short{20}, width, height})
    words_.push_back(static_cast<WORD>(value));
  words_.push_back(0);  // no menu
  words_.push_back(0);  // standard dialog class
  append(caption);
  words_.push_back(8);
  append(L"MS Shell Dlg");
}

DialogTemplate& DialogTemplate::add(ControlClass type, const std::wstring& text, WORD id, short x,
                                    short y, short width, short height, DWORD style) {
  // Each control must start on a DWORD boundary: after 33 words, one zero word is added and the
  // control starts at word 34.
  alignToDword();
  appendDword(style | WS_CHILD | WS_VISIBLE);
  appendDword(0);
  for (short value : {x, y, width, height}) words_.push_back(static_cast<WORD>(value));
  words_.push_back(id);
  // 0xFFFF says that the next word is a predefined class code, not the start of a class name.
  words_.push_back(0xFFFF);
  words_.push_back(static_cast<WORD>(type));
  append(text);
  words_.push_back(0);  // no creation data
  ++words_[kItemCountIndex];
  return *this;
}

void DialogTemplate::append(const std::wstring& text) {
  words_.insert(words_.end(), text.begin(), text.end());
  // The terminator is needed for empty text too, which becomes a single zero word; "OK" takes
  // three words.
  words_.push_back(0);
}

void DialogTemplate::appendDword(DWORD value) {
  words_.push_back(LOWORD(value));
  words_.push_back(HIWORD(value));
}

void DialogTemplate::alignToDword() {
  if (words_.size() % 2) words_.push_back(0);
}

DialogTemplate testDialogTemplate() {
  DialogTemplate dialog(kTestDialogCaption, 200, 100);
  dialog
      .add(ControlClass::Edit, L"", kFirstEdit, 10, 10, 80, 14,
           ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP)
      .add(ControlClass::Edit, L"", kSecondEdit, 10, 30, 80, 14,
           ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP)
      .add(ControlClass::Button, L"&Copy", kCopyButton, 110, 10, 60, 14, BS_PUSHBUTTON | WS_TABSTOP)
      .add(ControlClass::Static, L"", kResultLabel, 10, 52, 180, 10, SS_LEFT)
      .add(ControlClass::Button, L"OK", IDOK, 40, 75, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP)
      .add(ControlClass::Button, L"Cancel", IDCANCEL, 110, 75, 50, 14, BS_PUSHBUTTON | WS_TABSTOP);
  return dialog;
}

}  // namespace zvtest::testing_support
