// Reads an extended dialog template (DLGTEMPLATEEX) into plain values for the tests.
#include "dialog_template.h"
#include <cstring>

namespace {

// Sequential reader over the template; every read checks the remaining size.
class Reader {
 public:
  Reader(const BYTE* data, DWORD size) : m_data(data), m_size(size) {}
  bool ok() const { return m_ok; }

  template <typename T>
  T read() {
    T value{};
    // A short read returns zero and moves nothing. The failure flag stays set, so callers can read
    // many fields and check once.
    if (m_pos + sizeof(T) > m_size) {
      m_ok = false;
      return value;
    }
    // Copying bytes avoids an unaligned access through a cast pointer.
    std::memcpy(&value, m_data + m_pos, sizeof(T));
    m_pos += sizeof(T);
    return value;
  }
  std::wstring readString() {
    std::wstring text;
    // A failed read ends the loop just as the terminating zero does.
    for (WORD ch = read<WORD>(); m_ok && ch; ch = read<WORD>()) text += static_cast<wchar_t>(ch);
    return text;
  }
  // A name or an ordinal; ordinals of the predefined control classes come back as names.
  std::wstring readNameOrOrdinal() {
    WORD first = read<WORD>();
    if (first == 0) return {};
    if (first == 0xFFFF) {
      static const wchar_t* const predefined[] = {L"Button",  L"Edit",      L"Static",
                                                  L"ListBox", L"ScrollBar", L"ComboBox"};
      WORD ordinal = read<WORD>();
      // For example, 0x82 has index 2 and gives "Static".
      if (ordinal >= 0x80 && ordinal <= 0x85) return predefined[ordinal - 0x80];
      return L"#" + std::to_wstring(ordinal);
    }
    // The word was the first character of a string, so it is put back.
    m_pos -= sizeof(WORD);
    return readString();
  }
  void skip(DWORD count) {
    if (m_pos + count > m_size)
      m_ok = false;
    else
      m_pos += count;
  }
  // Rounds up from the template's start: 18 becomes 20, and 20 stays. A position past the end
  // makes the next read fail.
  void alignToDword() { m_pos = (m_pos + 3) & ~static_cast<size_t>(3); }

 private:
  const BYTE* m_data;
  size_t m_size;
  size_t m_pos = 0;
  bool m_ok = true;
};

}  // namespace

const DialogItem* DialogTemplate::item(int id) const {
  for (const DialogItem& each : items)
    if (each.id == id) return &each;
  return nullptr;
}

std::optional<DialogTemplate> ParseDialogTemplate(const BYTE* data, DWORD size) {
  if (!data) return std::nullopt;
  Reader in(data, size);
  DialogTemplate dialog;
  WORD version = in.read<WORD>();
  WORD signature = in.read<WORD>();
  // The older DLGTEMPLATE lacks this version and signature pair and is rejected.
  if (!in.ok() || version != 1 || signature != 0xFFFF) return std::nullopt;
  in.read<DWORD>();  // help id of the dialog
  dialog.exStyle = in.read<DWORD>();
  dialog.style = in.read<DWORD>();
  WORD count = in.read<WORD>();
  dialog.x = in.read<short>();
  dialog.y = in.read<short>();
  dialog.cx = in.read<short>();
  dialog.cy = in.read<short>();
  in.readNameOrOrdinal();  // menu
  in.readNameOrOrdinal();  // window class
  dialog.caption = in.readString();
  // The font fields are stored only with these styles; reading them otherwise would shift
  // everything after.
  if (dialog.style & (DS_SETFONT | DS_SHELLFONT)) {
    dialog.pointSize = in.read<WORD>();
    in.read<WORD>();  // weight
    in.read<BYTE>();  // italic
    in.read<BYTE>();  // character set
    dialog.typeface = in.readString();
  }
  // Checking ok() stops a false count from adding empty items.
  for (WORD i = 0; i < count && in.ok(); ++i) {
    in.alignToDword();
    DialogItem item;
    item.helpId = in.read<DWORD>();
    item.exStyle = in.read<DWORD>();
    item.style = in.read<DWORD>();
    item.x = in.read<short>();
    item.y = in.read<short>();
    item.cx = in.read<short>();
    item.cy = in.read<short>();
    // A stored 0xFFFFFFFF becomes -1, the id of unnamed controls.
    item.id = static_cast<int>(in.read<DWORD>());
    item.className = in.readNameOrOrdinal();
    item.text = in.readNameOrOrdinal();
    // The size word comes first and is followed by that many bytes.
    in.skip(in.read<WORD>());  // creation data
    dialog.items.push_back(item);
  }
  // Items may already hold partial values, so the whole result is dropped.
  if (!in.ok()) return std::nullopt;
  return dialog;
}
