// Dialog templates of ZvArrayRes.dll as stored: controls, styles, tab order, help ids.
#include "control_roles.h"
#include "dialog_template.h"
#include "resource_ids.h"
#include "resource_library.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <map>

namespace {

// Checks the templates as stored data, without creating a window. The fixture parses all four for
// each test and keeps them by id; the tests then look controls up directly or through the control
// role table. Small helpers reduce a template to its tab order, its mnemonics or a text naming a
// mismatch, so that the assertions compare plain values. The order of the items matters
// throughout, as it gives both the tab order and the radio group.
std::optional<DialogTemplate> LoadTemplate(int id) {
  ResourceBytes bytes = FindResourceBytes(RT_DIALOG, id);
  return ParseDialogTemplate(bytes.data, bytes.size);
}

const int kAllDialogs[] = {IDD_POLAR_PAGE, IDD_RECT_PAGE, IDD_ARRAY_FRAME, IDD_ARRAY_FRAME_COMPACT};

class DialogTemplates : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(ResourceLibrary(), nullptr) << "ZvArrayRes.dll not loaded";
    for (int id : kAllDialogs) {
      std::optional<DialogTemplate> parsed = LoadTemplate(id);
      // Stops before the test body runs, so no test works on a template that failed to parse.
      ASSERT_TRUE(parsed) << "template " << id << " missing or not an extended template";
      templates[id] = *parsed;
    }
  }
  // Indexing with an id that is not loaded adds an empty template; its item() then finds nothing,
  // and the tests that go through the role table report the control as missing.
  std::map<int, DialogTemplate> templates;
};

TEST_F(DialogTemplates, AllUseTheShellFontAtEightPoints) {
  for (int id : kAllDialogs) {
    const DialogTemplate& t = templates[id];
    // DS_SHELLFONT is made of two bits, so the masked value is compared whole; a plain truth test
    // would accept one of them alone.
    EXPECT_EQ(t.style & DS_SHELLFONT, static_cast<DWORD>(DS_SHELLFONT)) << "template " << id;
    EXPECT_EQ(t.typeface, L"MS Shell Dlg") << "template " << id;
    EXPECT_EQ(t.pointSize, 8) << "template " << id;
  }
}

TEST_F(DialogTemplates, PagesAreCaptionlessChildControls) {
  for (int id : {IDD_POLAR_PAGE, IDD_RECT_PAGE}) {
    DWORD style = templates[id].style;
    EXPECT_TRUE(style & WS_CHILD) << "template " << id;
    EXPECT_TRUE(style & DS_CONTROL) << "template " << id;
    // Any one of these bits is enough to fail.
    EXPECT_FALSE(style & (WS_POPUP | WS_CAPTION | WS_BORDER | WS_THICKFRAME)) << "template " << id;
    // The frame decides when a page shows.
    EXPECT_FALSE(style & WS_VISIBLE) << "template " << id;
  }
}

TEST_F(DialogTemplates, CompactFrameDiffersFromTheFrameOnlyInHeight) {
  const DialogTemplate& full = templates[IDD_ARRAY_FRAME];
  const DialogTemplate& compact = templates[IDD_ARRAY_FRAME_COMPACT];
  EXPECT_EQ(full.style, compact.style);
  EXPECT_EQ(full.exStyle, compact.exStyle);
  EXPECT_EQ(full.cx, compact.cx);
  EXPECT_LT(compact.cy, full.cy);
  EXPECT_TRUE(full.style & WS_POPUP);
  EXPECT_TRUE(full.style & WS_CAPTION);
  EXPECT_FALSE(full.caption.empty());
  // Created only to be measured: it must never flash on the screen.
  EXPECT_FALSE(compact.style & WS_VISIBLE);
  EXPECT_FALSE(full.style & WS_THICKFRAME) << "the frame sizes itself";
}

// Class names are stored as written in the script (or as ordinals): compare without case.
bool IsClass(const DialogItem& item, const wchar_t* name) {
  return _wcsicmp(item.className.c_str(), name) == 0;
}

// Class and style of one control of the given kind; empty when it fits.
std::string KindMismatch(const DialogItem& item, ControlKind kind) {
  // Means something only for buttons, so each case that uses it checks the class as well.
  const DWORD type = item.style & BS_TYPEMASK;
  // Returns an empty string on success and otherwise what was expected, which the failed
  // comparison with "" then prints.
  auto needs = [&](bool ok, const char* what) { return ok ? std::string() : std::string(what); };
  bool button = IsClass(item, L"Button");
  bool tabStop = item.style & WS_TABSTOP;
  switch (kind) {
    case ControlKind::Edit:
      return needs(IsClass(item, L"Edit") && (item.style & ES_AUTOHSCROLL) && tabStop &&
                       !(item.style & ES_MULTILINE) && (item.style & WS_BORDER),
                   "single-line bordered Edit with ES_AUTOHSCROLL and WS_TABSTOP");
    case ControlKind::PushButton:
      return needs(button && type == BS_PUSHBUTTON && tabStop, "push button with WS_TABSTOP");
    case ControlKind::DefaultButton:
      return needs(button && type == BS_DEFPUSHBUTTON && tabStop, "default push button");
    case ControlKind::OwnerDrawButton:
      return needs(button && type == BS_OWNERDRAW && tabStop,
                   "BS_OWNERDRAW button with WS_TABSTOP");
    case ControlKind::PreviewPane:
      // The missing tab stop is what sets the pane apart from the other owner-drawn buttons.
      return needs(button && type == BS_OWNERDRAW && !tabStop, "BS_OWNERDRAW button, no tab stop");
    case ControlKind::Radio:
      // No tab stop is required, because only the first radio of the group has one; the tab order
      // test holds it to that.
      return needs(button && type == BS_AUTORADIOBUTTON, "BS_AUTORADIOBUTTON");
    case ControlKind::CheckBox:
      return needs(button && type == BS_AUTOCHECKBOX && tabStop, "BS_AUTOCHECKBOX with WS_TABSTOP");
    case ControlKind::Text:
      // The types up to SS_RIGHT, 0 to 2, are left, centred and right-aligned text; icons and
      // frames have higher values.
      return needs(IsClass(item, L"Static") && (item.style & SS_TYPEMASK) <= SS_RIGHT &&
                       (item.style & SS_NOPREFIX),
                   "text Static with SS_NOPREFIX (the module sets its text)");
    case ControlKind::Frame:
      return needs(IsClass(item, L"Static") && (item.style & SS_TYPEMASK) == SS_ETCHEDFRAME,
                   "SS_ETCHEDFRAME Static");
    case ControlKind::GroupBox:
      return needs(button && type == BS_GROUPBOX, "BS_GROUPBOX");
    case ControlKind::DropList:
      // The combo box type is in the low two bits, and a drop-down list sets both: 3, against 1
      // for simple and 2 for drop-down.
      return needs(IsClass(item, L"ComboBox") && (item.style & 3) == CBS_DROPDOWNLIST && tabStop &&
                       (item.style & WS_VSCROLL),
                   "CBS_DROPDOWNLIST ComboBox with WS_VSCROLL and WS_TABSTOP");
  }
  // Reached only with a value that is no enumerator, since each case returns.
  return "unknown kind";
}

// The pane is only drawn on; the base point inputs start as the polar page opens them, with
// the objects' default base point in use. The module enables the rest as it needs.
bool StartsDisabled(const ControlRole& role) {
  if (role.kind == ControlKind::PreviewPane) return true;
  return role.dialog == IDD_POLAR_PAGE &&
         (role.id == IDC_BASE_POINT_X || role.id == IDC_BASE_POINT_Y ||
          role.id == IDC_PICK_BASE_POINT);
}

TEST_F(DialogTemplates, EveryControlTheModuleUsesIsThereWithItsKind) {
  for (const ControlRole& role : ControlRoles()) {
    const DialogItem* item = templates[role.dialog].item(role.id);
    // Has to be fatal, as the pointer is dereferenced next.
    ASSERT_NE(item, nullptr) << "control " << role.id << " missing in template " << role.dialog;
    EXPECT_EQ(KindMismatch(*item, role.kind), "") << "control " << role.id;
    // The conversion to bool is needed because the masked style is a large bit value, not 1.
    EXPECT_EQ(bool(item->style & WS_VISIBLE), role.visibleAtStart) << "control " << role.id;
    EXPECT_EQ(bool(item->style & WS_DISABLED), StartsDisabled(role))
        << "control " << role.id << (StartsDisabled(role) ? " starts enabled" : " starts disabled");
  }
}

TEST_F(DialogTemplates, ControlIdsAreUniqueWithinEachTemplate) {
  for (int id : kAllDialogs) {
    // Counts how often each id occurs. Items with -1 are left out, since they are never looked up
    // by id and may repeat.
    std::map<int, int> seen;
    for (const DialogItem& item : templates[id].items)
      if (item.id != -1) {
        // The first occurrence counts 1 and passes; a second makes it 2 and fails.
        EXPECT_EQ(++seen[item.id], 1) << "id " << item.id << " twice in " << id;
      }
  }
}

// The tab stops of a template in tab order (template order), by control id.
std::vector<int> TabOrder(const DialogTemplate& t) {
  // Hidden and disabled controls are included, since only WS_TABSTOP is looked at.
  std::vector<int> order;
  for (const DialogItem& item : t.items)
    if (item.style & WS_TABSTOP) order.push_back(item.id);
  return order;
}

TEST_F(DialogTemplates, TabOrderFollowsTheLayout) {
  // The polar radio is absent on purpose: Tab enters the group at one radio, and the arrow keys
  // move within it.
  EXPECT_EQ(TabOrder(templates[IDD_ARRAY_FRAME]),
            (std::vector<int>{IDC_TYPE_RECTANGULAR, IDC_SELECT_OBJECTS, IDOK, IDCANCEL,
                              IDC_PREVIEW_BUTTON, IDHELP}));
  EXPECT_EQ(TabOrder(templates[IDD_RECT_PAGE]),
            (std::vector<int>{IDC_ROWS, IDC_COLUMNS, IDC_ROW_OFFSET, IDC_PICK_ROW_OFFSET,
                              IDC_COLUMN_OFFSET, IDC_PICK_COLUMN_OFFSET, IDC_PICK_UNIT_CELL,
                              IDC_ARRAY_ANGLE, IDC_PICK_ARRAY_ANGLE}));
  // IDC_MORE and IDC_LESS are both listed although they share one place, because visibility plays
  // no part here.
  EXPECT_EQ(TabOrder(templates[IDD_POLAR_PAGE]),
            (std::vector<int>{IDC_CENTER_X, IDC_CENTER_Y, IDC_PICK_CENTER, IDC_POLAR_METHOD,
                              IDC_ITEM_COUNT, IDC_FILL_ANGLE, IDC_PICK_FILL_ANGLE, IDC_ITEM_ANGLE,
                              IDC_PICK_ITEM_ANGLE, IDC_ROTATE_ITEMS, IDC_MORE, IDC_LESS,
                              IDC_DEFAULT_BASE_POINT, IDC_BASE_POINT_X, IDC_BASE_POINT_Y,
                              IDC_PICK_BASE_POINT}));
}

TEST_F(DialogTemplates, TypeRadiosFormOneGroupStartingAtRectangular) {
  const std::vector<DialogItem>& items = templates[IDD_ARRAY_FRAME].items;
  auto at = [&](int id) {
    return std::find_if(items.begin(), items.end(),
                        [id](const DialogItem& i) { return i.id == id; });
  };
  auto first = at(IDC_TYPE_RECTANGULAR);
  auto second = at(IDC_TYPE_POLAR);
  // The first test must come before first + 1 is compared, as a missing control yields the end
  // iterator.
  ASSERT_TRUE(first != items.end() && second == first + 1)
      << "radios must be adjacent, rectangular first";
  // A group runs from one control with WS_GROUP to just before the next one that has it. The first
  // radio therefore needs the style, the second must lack it, and the control after them must have
  // it again.
  EXPECT_TRUE(first->style & WS_GROUP);
  EXPECT_FALSE(second->style & WS_GROUP);
  // Guards the dereference below when the radios are the last items.
  ASSERT_NE(second + 1, items.end());
  EXPECT_TRUE((second + 1)->style & WS_GROUP) << "the control after the radios must end the group";
}

// Mnemonic letters of a template's texts ('&' followed by a letter, "&&" is a literal).
std::vector<wchar_t> Mnemonics(const DialogTemplate& t) {
  std::vector<wchar_t> letters;
  for (const DialogItem& item : t.items) {
    // These labels show '&' as it is, so it marks no mnemonic in them.
    if (IsClass(item, L"Static") && (item.style & SS_NOPREFIX)) continue;
    const std::wstring& s = item.text;
    // Stopping one short keeps s[i + 1] in range; a lone '&' at the end is ignored.
    for (size_t i = 0; i + 1 < s.size(); ++i) {
      if (s[i] != L'&') continue;
      // Upper case makes "&s" and "&S" count as the same key.
      if (s[i + 1] != L'&') letters.push_back(towupper(s[i + 1]));
      // Passes over the second character of the pair. In "A&&B" this keeps the second '&' from
      // being taken as the mark for B.
      ++i;
    }
  }
  return letters;
}

TEST_F(DialogTemplates, MnemonicsAreUniqueOnEachPageWithTheFrame) {
  for (int page : {IDD_RECT_PAGE, IDD_POLAR_PAGE}) {
    // Each page is checked with a fresh copy of the frame's letters, so the two pages may use the
    // same letter as each other but not one of the frame's.
    std::vector<wchar_t> letters = Mnemonics(templates[IDD_ARRAY_FRAME]);
    std::vector<wchar_t> own = Mnemonics(templates[page]);
    letters.insert(letters.end(), own.begin(), own.end());
    // Sorting brings equal letters together, which adjacent_find relies on.
    std::sort(letters.begin(), letters.end());
    auto twice = std::adjacent_find(letters.begin(), letters.end());
    // The message is built from the iterator, so the end case is replaced by '?' instead of being
    // dereferenced.
    EXPECT_EQ(twice, letters.end()) << "mnemonic '" << char(twice != letters.end() ? *twice : '?')
                                    << "' used twice with page " << page;
  }
}

TEST_F(DialogTemplates, ControlsCarryTheirOwnIdAsHelpContext) {
  for (const ControlRole& role : ControlRoles()) {
    const DialogItem* item = templates[role.dialog].item(role.id);
    ASSERT_NE(item, nullptr);
    // Radios are named separately because the second one has no tab stop.
    bool interactive = item->style & WS_TABSTOP || role.kind == ControlKind::Radio;
    bool standard = role.id == IDOK || role.id == IDCANCEL || role.id == IDHELP;
    // An edit or a pick button must carry its own id; IDOK, IDCANCEL and IDHELP, and controls such
    // as frames and the preview pane, must carry 0.
    DWORD expected = interactive && !standard ? static_cast<DWORD>(role.id) : 0;
    EXPECT_EQ(item->helpId, expected) << "control " << role.id;
  }
  // Labels point at the control they name, nothing else.
  for (int id : kAllDialogs)
    for (const DialogItem& item : templates[id].items)
      if (item.helpId != 0) {
        EXPECT_NE(templates[id].item(static_cast<int>(item.helpId)), nullptr)
            << "help id " << item.helpId << " names no control of " << id;
      }
}

}  // namespace
