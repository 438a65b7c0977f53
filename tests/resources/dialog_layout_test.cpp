// Dialog templates of ZvArrayRes.dll as created windows: clean layout and the compact height.
#include "control_roles.h"
#include "resource_ids.h"
#include "resource_library.h"
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Turns the dialog templates into real windows and checks them in pixels, after the system has
// scaled the dialog units to the font. The fixture builds the frame, the compact frame and both
// pages, with the pages as children of the full frame. The tests walk the direct children of a
// dialog, map their rectangles into its client coordinates and compare these with each other, with
// text measured in the dialog's own font, or with the page areas. Because the pages are children
// of the frame too, tests of the frame's own controls have to leave them out.
INT_PTR CALLBACK QuietDialogProc(HWND, UINT message, WPARAM, LPARAM) {
  return message == WM_INITDIALOG;
}

// One dialog window made from a template of the library; destroyed with the object.
class CreatedDialog {
 public:
  CreatedDialog(int templateId, HWND parent) {
    ResourceBytes bytes = FindResourceBytes(RT_DIALOG, templateId);
    // Without template bytes the window stays null, as it does when creation fails; SetUp turns
    // either case into a test failure.
    if (bytes.data)
      m_window = CreateDialogIndirectParamW(GetModuleHandleW(nullptr),
                                            reinterpret_cast<LPCDLGTEMPLATEW>(bytes.data), parent,
                                            QuietDialogProc, 0);
  }
  ~CreatedDialog() {
    if (m_window) DestroyWindow(m_window);
  }
  // A copy would hold the same handle, and both destructors would then destroy one window.
  CreatedDialog(const CreatedDialog&) = delete;
  CreatedDialog& operator=(const CreatedDialog&) = delete;
  HWND window() const { return m_window; }

 private:
  HWND m_window = nullptr;
};

RECT RectIn(HWND control, HWND dialog) {
  RECT r;
  GetWindowRect(control, &r);
  // A count of 2 maps the rectangle as its two corner points, from screen to client coordinates of
  // the dialog.
  MapWindowPoints(HWND_DESKTOP, dialog, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

RECT ClientRect(HWND window) {
  RECT r;
  GetClientRect(window, &r);
  return r;
}

std::vector<HWND> Children(HWND dialog) {
  std::vector<HWND> children;
  // Visits direct children only, in z-order. The controls of a page are therefore not reached from
  // the frame, only the page window itself.
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    children.push_back(child);
  return children;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

std::wstring TextOf(HWND window) {
  wchar_t text[512] = {};
  GetWindowTextW(window, text, 512);
  return text;
}

bool IsContainer(HWND window) {
  // The low style bits mean different things in each class, so the class is checked with them: the
  // value of BS_GROUPBOX, 7, would be a black frame on a Static.
  LONG style = GetWindowLongW(window, GWL_STYLE);
  std::wstring cls = ClassOf(window);
  return (_wcsicmp(cls.c_str(), L"Button") == 0 && (style & BS_TYPEMASK) == BS_GROUPBOX) ||
         (_wcsicmp(cls.c_str(), L"Static") == 0 && (style & SS_TYPEMASK) == SS_ETCHEDFRAME);
}

bool Contains(const RECT& outer, const RECT& inner) {
  // Shared edges count as inside. Both rectangles must be in the same coordinates.
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

std::string Describe(HWND control) {
  int id = GetDlgCtrlID(control);
  std::wstring text = TextOf(control);
  return "control " + std::to_string(id) + " \"" + std::string(text.begin(), text.end()) + "\"";
}

// Measures text in the dialog's font.
class TextMeasure {
 public:
  explicit TextMeasure(HWND dialog) : m_dc(GetDC(dialog)), m_dialog(dialog) {
    // A fresh device context holds the system font, so without this the widths would not match
    // what the dialog draws. The old font is kept for the destructor.
    m_old = SelectObject(m_dc, reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics;
    GetTextMetricsW(m_dc, &metrics);
    m_lineHeight = metrics.tmHeight;
  }
  ~TextMeasure() {
    // The font belongs to the dialog, so it is taken out of the device context before that is
    // released.
    SelectObject(m_dc, m_old);
    ReleaseDC(m_dialog, m_dc);
  }
  int width(const std::wstring& text, bool prefix) const {
    RECT r = {0, 0, 0, 0};
    // With prefix set, '&' marks a mnemonic and takes no width: "&More" measures like "More". With
    // DT_NOPREFIX the ampersand is measured as a character. The rectangle starts at 0, so its
    // right edge is the width.
    DrawTextW(m_dc, text.c_str(), -1, &r, DT_CALCRECT | DT_SINGLELINE | (prefix ? 0 : DT_NOPREFIX));
    return r.right;
  }
  int wrappedHeight(const std::wstring& text, int width, bool prefix) const {
    RECT r = {0, 0, width, 0};
    // DT_CALCRECT draws nothing; with DT_WORDBREAK it breaks lines at the given width and moves
    // the bottom edge down to the last line.
    DrawTextW(m_dc, text.c_str(), -1, &r, DT_CALCRECT | DT_WORDBREAK | (prefix ? 0 : DT_NOPREFIX));
    return r.bottom;
  }
  int lineHeight() const { return m_lineHeight; }

 private:
  HDC m_dc;
  HWND m_dialog;
  HGDIOBJ m_old;
  int m_lineHeight = 0;
};

// The frame with both pages as its children, all hidden, as the module builds it.
class ArrayDialogLayout : public testing::Test {
 protected:
  // The two frames already exist here, as member initialisers run before SetUp. A failed ASSERT
  // keeps the test body from running, so the tests can use the page pointers without checking
  // them.
  void SetUp() override {
    ASSERT_NE(ResourceLibrary(), nullptr) << "ZvArrayRes.dll not loaded";
    ASSERT_NE(frame.window(), nullptr);
    ASSERT_NE(compact.window(), nullptr);
    rectPage = std::make_unique<CreatedDialog>(IDD_RECT_PAGE, frame.window());
    polarPage = std::make_unique<CreatedDialog>(IDD_POLAR_PAGE, frame.window());
    ASSERT_NE(rectPage->window(), nullptr);
    ASSERT_NE(polarPage->window(), nullptr);
  }

  // Leaves out the compact frame, which is used only for its window size.
  std::map<int, HWND> dialogs() const {
    return {{IDD_ARRAY_FRAME, frame.window()},
            {IDD_RECT_PAGE, rectPage->window()},
            {IDD_POLAR_PAGE, polarPage->window()}};
  }

  // Size of a page placed in a page-area frame, as the frame's layout places it:
  // the frame's rectangle less 2 pixels all round, less 5 more at the top.
  SIZE PageSizeIn(int areaId) const {
    RECT r = RectIn(GetDlgItem(frame.window(), areaId), frame.window());
    // Takes 2 pixels off each side, so 4 from each dimension: an area of 300 x 200 becomes 296 x
    // 196, and the page gets 296 x 191.
    InflateRect(&r, -2, -2);
    return {r.right - r.left, r.bottom - r.top - 5};
  }

  CreatedDialog frame{IDD_ARRAY_FRAME, nullptr};
  CreatedDialog compact{IDD_ARRAY_FRAME_COMPACT, nullptr};
  // The pages must stay declared after the frame. Members are destroyed in reverse order, so the
  // pages go first; destroying the frame first would take its child windows with it and leave the
  // pages holding dead handles.
  std::unique_ptr<CreatedDialog> rectPage;
  std::unique_ptr<CreatedDialog> polarPage;
};

TEST_F(ArrayDialogLayout, ControlsLieInsideTheirDialog) {
  for (auto [id, dialog] : dialogs()) {
    RECT client = ClientRect(dialog);
    for (HWND control : Children(dialog)) {
      // Nothing here places the pages in their area, so their position in the frame says nothing
      // about the layout.
      if (control == rectPage->window() || control == polarPage->window()) continue;
      EXPECT_TRUE(Contains(client, RectIn(control, dialog))) << Describe(control) << " of " << id;
    }
  }
}

TEST_F(ArrayDialogLayout, ControlsDoNotOverlapExceptInsideTheirGroup) {
  for (auto [id, dialog] : dialogs()) {
    std::vector<HWND> controls;
    for (HWND control : Children(dialog))
      if (control != rectPage->window() && control != polarPage->window())
        controls.push_back(control);
    for (size_t i = 0; i < controls.size(); ++i) {
      // Starting at i + 1 compares each pair once and never a control with itself.
      for (size_t j = i + 1; j < controls.size(); ++j) {
        HWND a = controls[i], b = controls[j];
        RECT ra = RectIn(a, dialog), rb = RectIn(b, dialog), common;
        // Controls that merely touch do not intersect, because the right and bottom edges are
        // exclusive.
        if (!IntersectRect(&common, &ra, &rb)) continue;
        // The inner control must lie wholly inside the container; one that crosses the border of
        // its group box still fails.
        bool nested = (IsContainer(a) && Contains(ra, rb)) || (IsContainer(b) && Contains(rb, ra));
        // More and Less take turns in one place.
        int ids[2] = {GetDlgCtrlID(a), GetDlgCtrlID(b)};
        bool alternates = (ids[0] == IDC_MORE && ids[1] == IDC_LESS) ||
                          (ids[0] == IDC_LESS && ids[1] == IDC_MORE);
        EXPECT_TRUE(nested || alternates)
            << Describe(a) << " overlaps " << Describe(b) << " in " << id;
      }
    }
  }
}

TEST_F(ArrayDialogLayout, TemplateTextsFitTheirControls) {
  int checkGlyph = GetSystemMetrics(SM_CXMENUCHECK);
  for (auto [id, dialog] : dialogs()) {
    TextMeasure measure(dialog);
    for (HWND control : Children(dialog)) {
      std::wstring text = TextOf(control);
      // Controls without text have nothing to measure.
      if (text.empty() || control == rectPage->window() || control == polarPage->window()) continue;
      RECT r = RectIn(control, dialog);
      int width = r.right - r.left, height = r.bottom - r.top;
      LONG style = GetWindowLongW(control, GWL_STYLE);
      int controlId = GetDlgCtrlID(control);
      std::wstring cls = ClassOf(control);
      if (_wcsicmp(cls.c_str(), L"Static") == 0) {
        bool prefix = !(style & SS_NOPREFIX);
        // The height decides how a label is judged. With a line height of 13, a label 26 pixels
        // high may wrap and is checked by height; one of 25 must fit on a single line.
        if (height >= 2 * measure.lineHeight())
          EXPECT_LE(measure.wrappedHeight(text, width, prefix), height) << Describe(control);
        else
          EXPECT_LE(measure.width(text, prefix), width) << Describe(control);
        continue;
      }
      int textWidth = measure.width(text, true);
      switch (style & BS_TYPEMASK) {
        case BS_AUTOCHECKBOX:
        case BS_AUTORADIOBUTTON:
          // The check mark width stands for the box or circle, with 6 pixels for the gap: a text
          // of 60 and a mark of 15 need 81 pixels.
          EXPECT_LE(textWidth + checkGlyph + 6, width) << Describe(control);
          break;
        case BS_GROUPBOX:
          EXPECT_LE(textWidth + 16, width) << Describe(control);
          break;
        case BS_PUSHBUTTON:
        case BS_DEFPUSHBUTTON:
          EXPECT_LE(textWidth + 8, width) << Describe(control);
          break;
        case BS_OWNERDRAW:
          // In numbers, the text needs 28 more pixels in width and the button at least 26 in
          // height. Owner-drawn buttons other than these and the select button get no size check.
          if (controlId == IDC_MORE || controlId == IDC_LESS) {
            // The icon button draws its text, 5 pixels, then the 19 x 18 bitmap,
            // inside its rectangle less 2 pixels at the sides and 4 at top and bottom.
            EXPECT_LE(textWidth + 5 + 19 + 4, width) << Describe(control);
            EXPECT_GE(height, 18 + 8) << Describe(control);
          } else if (controlId == IDC_SELECT_OBJECTS) {
            // The select button draws its picture beside its text.
            EXPECT_LE(textWidth + 24, width) << Describe(control);
          }
          break;
      }
    }
  }
}

TEST_F(ArrayDialogLayout, EditsAreTallEnoughForOneLine) {
  for (auto [id, dialog] : dialogs()) {
    TextMeasure measure(dialog);
    for (HWND control : Children(dialog)) {
      // The class test also passes over the pages among the frame's children.
      if (_wcsicmp(ClassOf(control).c_str(), L"Edit") != 0) continue;
      RECT r = RectIn(control, dialog);
      // The 4 pixels leave room above and below the text for the border: a line of 13 needs an
      // edit of at least 17.
      EXPECT_GE(r.bottom - r.top, measure.lineHeight() + 4) << Describe(control);
    }
  }
}

TEST_F(ArrayDialogLayout, TextsTheModuleSetsFitTheirControls) {
  wchar_t buffer[512];
  {
    // The inner scope releases the frame's device context before the polar page is measured with
    // its own font.
    TextMeasure measure(frame.window());
    RECT r = RectIn(GetDlgItem(frame.window(), IDC_SELECTION_COUNT), frame.window());
    // A six-digit count stands for a long selection text. The ampersand is measured literally, as
    // the control is expected to have SS_NOPREFIX.
    _snwprintf(buffer, 512, LoadLibraryString(IDS_SELECTION_COUNT).c_str(), 100000);
    EXPECT_LE(measure.width(buffer, false), r.right - r.left) << "count text";
  }
  HWND polar = polarPage->window();
  TextMeasure measure(polar);
  RECT note = RectIn(GetDlgItem(polar, IDC_ANGLE_DIRECTION_NOTE), polar);
  std::wstring ccw = LoadLibraryString(IDS_COUNTERCLOCKWISE), cw = LoadLibraryString(IDS_CLOCKWISE);
  // Both orders are tried because the words differ in length and may move the line breaks.
  for (auto [first, second] : {std::pair{ccw, cw}, std::pair{cw, ccw}}) {
    _snwprintf(buffer, 512, LoadLibraryString(IDS_ANGLE_DIRECTION_NOTE).c_str(), first.c_str(),
               second.c_str());
    EXPECT_LE(measure.wrappedHeight(buffer, note.right - note.left, false), note.bottom - note.top)
        << "direction note starting with " << std::string(first.begin(), first.end());
  }
  RECT combo = RectIn(GetDlgItem(polar, IDC_POLAR_METHOD), polar);
  // The drop arrow, taken to be as wide as a scroll bar, and 6 pixels of margin are not free for
  // text: a combo box of 150 with an arrow of 17 leaves 127.
  int listWidth = combo.right - combo.left - GetSystemMetrics(SM_CXVSCROLL) - 6;
  for (int method :
       {IDS_METHOD_COUNT_AND_FILL, IDS_METHOD_COUNT_AND_ITEM_ANGLE, IDS_METHOD_FILL_AND_ITEM_ANGLE})
    EXPECT_LE(measure.width(LoadLibraryString(method), false), listWidth) << "method " << method;
}

TEST_F(ArrayDialogLayout, CompactHeightHidesOnlyTheFullPageArea) {
  RECT full, compactWindow, client;
  GetWindowRect(frame.window(), &full);
  GetWindowRect(compact.window(), &compactWindow);
  // Equal widths are a precondition: the check below cuts the full frame only in height.
  ASSERT_EQ(compactWindow.right - compactWindow.left, full.right - full.left);
  int compactHeight = compactWindow.bottom - compactWindow.top;
  ASSERT_LT(compactHeight, full.bottom - full.top);
  // What a frame of compactHeight shows: its client area, less the bottom border.
  GetClientRect(frame.window(), &client);
  // Brings the client area into screen coordinates, the same as the window rectangles it is
  // compared with.
  MapWindowPoints(frame.window(), HWND_DESKTOP, reinterpret_cast<POINT*>(&client), 2);
  int bottomBorder = full.bottom - client.bottom;
  // With the full frame from 100 to 500 and its client area ending at 497, the border is 3; a
  // compact height of 300 then shows everything down to 397.
  int visibleBottom = full.top + compactHeight - bottomBorder;
  for (HWND control : Children(frame.window())) {
    if (control == rectPage->window() || control == polarPage->window()) continue;
    RECT r;
    GetWindowRect(control, &r);
    if (GetDlgCtrlID(control) == IDC_PAGE_AREA_FULL)
      EXPECT_GT(r.bottom, visibleBottom) << "the full page area must need the full height";
    else
      EXPECT_LE(r.bottom, visibleBottom)
          << Describe(control) << " is cut off at the compact height";
  }
}

TEST_F(ArrayDialogLayout, PolarPageSplitsAtTheCompactPageHeight) {
  SIZE compactPage = PageSizeIn(IDC_PAGE_AREA_COMPACT);
  SIZE fullPage = PageSizeIn(IDC_PAGE_AREA_FULL);
  HWND polar = polarPage->window();
  // The top of this section is the dividing line: a control that starts at or below it belongs to
  // the expanded part.
  RECT section = RectIn(GetDlgItem(polar, IDC_BASE_POINT_SECTION), polar);
  for (HWND control : Children(polar)) {
    RECT r = RectIn(control, polar);
    // The compact width serves for both layouts, since both page areas must have the same left and
    // right edges.
    EXPECT_LE(r.right, compactPage.cx) << Describe(control);
    EXPECT_LE(r.bottom, fullPage.cy) << Describe(control) << " is cut off in the expanded layout";
    // The base point section and everything inside it show only when expanded.
    if (r.top >= section.top)
      EXPECT_GE(r.top, compactPage.cy) << Describe(control) << " shows in the compact layout";
    else
      EXPECT_LE(r.bottom, compactPage.cy)
          << Describe(control) << " is cut off in the compact layout";
  }
  // Ties the role table to the geometry, so that a control moved across the dividing line without
  // a change to its baseSection fails here.
  for (const ControlRole& role : ControlRolesOf(IDD_POLAR_PAGE)) {
    RECT r = RectIn(GetDlgItem(polar, role.id), polar);
    EXPECT_EQ(r.top >= section.top, role.baseSection) << "control " << role.id;
  }
}

TEST_F(ArrayDialogLayout, RectangularPageFitsTheCompactPageArea) {
  SIZE compactPage = PageSizeIn(IDC_PAGE_AREA_COMPACT);
  for (HWND control : Children(rectPage->window())) {
    // Page coordinates start at 0, so the page size can be compared directly with the right and
    // bottom edges.
    RECT r = RectIn(control, rectPage->window());
    EXPECT_LE(r.right, compactPage.cx) << Describe(control);
    EXPECT_LE(r.bottom, compactPage.cy) << Describe(control);
  }
}

TEST_F(ArrayDialogLayout, BothPageAreasStartAtTheSamePlace) {
  // With three edges in common, switching the layout changes only the height of the page and never
  // moves it.
  RECT full = RectIn(GetDlgItem(frame.window(), IDC_PAGE_AREA_FULL), frame.window());
  RECT compactArea = RectIn(GetDlgItem(frame.window(), IDC_PAGE_AREA_COMPACT), frame.window());
  EXPECT_EQ(full.left, compactArea.left);
  EXPECT_EQ(full.top, compactArea.top);
  EXPECT_EQ(full.right, compactArea.right);
  EXPECT_GT(full.bottom, compactArea.bottom);
}

}  // namespace
