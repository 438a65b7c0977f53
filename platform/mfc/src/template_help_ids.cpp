// Walks an extended dialog template (DLGTEMPLATEEX and its DLGITEMTEMPLATEEX items) for
// the help ids of the dialog and its controls.
#include "template_help_ids.h"
#include "afx_problem.h"
#include "dialog_item_lookup.h"
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {
class TemplateReader {
 public:
  explicit TemplateReader(const void* start) : m_at((const std::uint8_t*)start) {}
  WORD word() { return take<WORD>(); }
  DWORD dword() { return take<DWORD>(); }
  void skip(size_t bytes) { m_at += bytes; }
  // A name or an ordinal: 0x0000 none, 0xFFFF then an ordinal, else a terminated text.
  void skipNameOrOrdinal() {
    WORD first = word();
    if (first == 0xFFFF)
      word();
    else if (first != 0)
      skipText();
  }
  void skipText() {
    while (word() != 0) {
    }
  }
  void alignToDword() {
    m_at = (const std::uint8_t*)(((std::uintptr_t)m_at + 3) & ~(std::uintptr_t)3);
  }

 private:
  template <class T>
  T take() {
    T value;
    memcpy(&value, m_at, sizeof(T));
    m_at += sizeof(T);
    return value;
  }
  const std::uint8_t* m_at;
};

void giveHelpId(HWND window, DWORD helpId) {
  if (window && helpId && ::GetWindowContextHelpId(window) == 0)
    ::SetWindowContextHelpId(window, helpId);
}

// The windows of a dialog's template items, handed in template order. The dialog manager
// makes the controls in that order, each after the one before, so the n-th child is the
// window of the n-th item: ids cannot tell the labels apart (they all share -1), nor two
// controls that share one. On Wine every GetWindow and GetDlgItem is a server round trip,
// so only the items asked for are matched, each from the last child reached.
class ItemWindows {
 public:
  explicit ItemWindows(HWND dialog) : m_dialog(dialog) {}

  void skipNext(DWORD id) { pass(id); }

  // The first item with an id is the window that a look-up by the id finds: the data
  // exchange and the dialog's own code then find it without asking the server.
  HWND windowOfNext(DWORD id) {
    HWND window = find(id);
    if (!wasPassed(id)) rememberDialogItem(m_dialog, (int)id, window);
    pass(id);
    return window;
  }

 private:
  HWND find(DWORD id) {
    // An id met for the first time is the first child's with it: one look-up however far
    // on. Otherwise one GetWindow per item stepped over.
    if (m_item - m_childItem > 1 && !wasPassed(id))
      jumpTo(id);
    else
      stepTo(m_item);
    if (m_child && (WORD)::GetDlgCtrlID(m_child) == (WORD)id) return m_child;
    reportOutOfOrder();
    return ::GetDlgItem(m_dialog, (int)id);
  }
  void jumpTo(DWORD id) {
    m_child = ::GetDlgItem(m_dialog, (int)id);
    m_childItem = m_item;
  }
  void stepTo(int item) {
    for (; m_childItem < item; ++m_childItem) {
      if (m_childItem < 0)
        m_child = ::GetWindow(m_dialog, GW_CHILD);
      else if (m_child)
        m_child = ::GetWindow(m_child, GW_HWNDNEXT);
    }
  }
  void pass(DWORD id) {
    if (!wasPassed(id)) m_passedIds.push_back(id);
    ++m_item;
  }
  bool wasPassed(DWORD id) const {
    return std::find(m_passedIds.begin(), m_passedIds.end(), id) != m_passedIds.end();
  }
  // A child whose id is not its item's: the order is not the template's, and the item is
  // looked up by its id, which finds the first window with it.
  void reportOutOfOrder() {
    if (m_reported) return;
    m_reported = true;
    AfxReportProblem(
        L"Class library: the controls of a dialog are not in the order of its template; "
        L"their help ids were looked up by control id, so labels may lack theirs.");
  }

  HWND m_dialog;
  int m_item = 0;          // the next item handed
  HWND m_child = nullptr;  // the child reached, the window of item m_childItem
  int m_childItem = -1;
  std::vector<DWORD> m_passedIds;
  bool m_reported = false;
};
}  // namespace

void applyTemplateHelpIds(HWND dialog, const DLGTEMPLATE* dialogTemplate) {
  TemplateReader reader(dialogTemplate);
  WORD version = reader.word();
  WORD signature = reader.word();
  if (version != 1 || signature != 0xFFFF) return;  // only extended templates carry help ids
  giveHelpId(dialog, reader.dword());
  reader.dword();  // extended style
  DWORD style = reader.dword();
  WORD itemCount = reader.word();
  reader.skip(4 * sizeof(short));
  reader.skipNameOrOrdinal();  // menu
  reader.skipNameOrOrdinal();  // class
  reader.skipText();           // title
  if (style & (DS_SETFONT | DS_SHELLFONT)) {
    reader.skip(sizeof(WORD) + sizeof(WORD) + 2);  // size, weight, italic, charset
    reader.skipText();
  }
  ItemWindows windows(dialog);
  for (WORD i = 0; i < itemCount; ++i) {
    reader.alignToDword();
    DWORD helpId = reader.dword();
    reader.skip(2 * sizeof(DWORD) + 4 * sizeof(short));  // extended style, style, position
    DWORD id = reader.dword();
    reader.skipNameOrOrdinal();  // class
    reader.skipNameOrOrdinal();  // title
    WORD extraBytes = reader.word();
    reader.skip(extraBytes);
    if (helpId)
      giveHelpId(windows.windowOfNext(id), helpId);
    else
      windows.skipNext(id);
  }
}
