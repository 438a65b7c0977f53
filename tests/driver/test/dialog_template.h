// Building dialog templates in memory, so the tests need no resource file.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace zvtest::testing_support {

enum class ControlClass : WORD { Button = 0x0080, Edit = 0x0081, Static = 0x0082 };

class DialogTemplate {
 public:
  // Dialog units; the font is the usual 8-point dialog font.
  DialogTemplate(const std::wstring& caption, short width, short height);

  DialogTemplate& add(ControlClass type, const std::wstring& text, WORD id, short x, short y,
                      short width, short height, DWORD style);

  const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

 private:
  void append(const std::wstring& text);
  void appendDword(DWORD value);
  void alignToDword();

  std::vector<WORD> words_;
};

// The dialog most tests drive: two edits, a Copy button, OK and Cancel.
enum : WORD { kFirstEdit = 101, kSecondEdit = 102, kCopyButton = 103, kResultLabel = 104 };
inline const wchar_t kTestDialogCaption[] = L"Driver Test";
DialogTemplate testDialogTemplate();

}  // namespace zvtest::testing_support
