// Help in zvcad.exe through real input: F1 in a box of the rectangular page and of the
// polar page of the Array dialog, F1 over each label of both pages while the focused button
// has no topic, and the Help button open the help viewer on the topic written for it, with
// the title and text of the shipped help file. Without the help file the viewer and the
// command line say that it is missing.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include "app_process.h"
#include "help_file.h"
#include "help_viewer.h"
#include "resource_ids.h"
#include "zvtest/input.h"
#include "zvtest/wait.h"

namespace {

constexpr int kHistoryId = 101;  // the command line's history in zvcad.exe
const wchar_t kDialogClass[] = L"#32770";

// A window of another process: its text comes with WM_GETTEXT.
std::wstring textOf(HWND window) {
  wchar_t text[4096] = L"";
  if (window) SendMessageW(window, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(text));
  return text;
}

// The child of a page with this text (the labels have no id of their own).
HWND childWithText(HWND page, const std::wstring& text) {
  for (HWND child = GetWindow(page, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (textOf(child) == text) return child;
  }
  return nullptr;
}

// The keyboard focus of the thread that runs the window.
HWND focusOfThreadOf(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) ? info.hwndFocus
                                                                            : nullptr;
}

// zvcad.exe with the Array module, from a folder of its own, with the Array dialog open.
class ArrayDialogSession {
 public:
  explicit ArrayDialogSession(bool withHelpFile)
      : folder_(makeAppFolder(L"zvcad_help", appFiles(withHelpFile), {"ZvArray.plg"})),
        app_(folder_.path(), L"") {}

  void open() {
    ASSERT_TRUE(app_.started());
    main_ = app_.waitForMainWindow(10000);
    ASSERT_NE(main_, nullptr);
    zvtest::bringToForeground(main_);
    waitForHistoryEnd(L"Command: ");
    zvtest::typeText(L"ARRAYCLASSIC");
    zvtest::pressKey(VK_RETURN);
    dialog_ = app_.waitForWindow(kDialogClass, L"Array", 10000);
    ASSERT_NE(dialog_, nullptr);
    zvtest::bringToForeground(dialog_);
  }

  void close() {
    zvtest::click(zvtest::waitForControl(dialog_, IDCANCEL));
    zvtest::waitDestroyed(dialog_);
    waitForHistoryEnd(L"Command: ");
    zvtest::typeText(L"QUIT");
    zvtest::pressKey(VK_RETURN);
    DWORD exitCode = 99;
    EXPECT_TRUE(app_.waitForExit(10000, exitCode));
    EXPECT_EQ(exitCode, 0u);
  }

  HWND dialog() const { return dialog_; }
  HWND control(int id) const { return zvtest::waitForControl(dialog_, id); }
  const TempFolder& folder() const { return folder_; }

  // Clicks into a box and waits until it has the focus.
  void focusBox(int id) const {
    HWND box = control(id);
    zvtest::click(box);
    zvtest::waitUntil([&] { return focusOfThreadOf(dialog_) == box; },
                      "the focus in box " + std::to_string(id));
  }

  // Presses the Help button and lets go beside it: the button takes the focus, unclicked.
  void focusHelpButton() const {
    HWND help = control(IDHELP);
    zvtest::pressOn(help);
    zvtest::releaseAt(zvtest::centreOf(control(IDC_PREVIEW_PANE)));
    zvtest::waitUntil([&] { return focusOfThreadOf(dialog_) == help; },
                      "the focus on the Help button");
  }

  // The viewer, once its caption reads as given.
  HWND waitForViewer(const std::wstring& caption) {
    HWND viewer = app_.waitForWindow(kHelpViewerClass, caption.c_str(), 10000);
    EXPECT_NE(viewer, nullptr) << "no help viewer captioned \"" << narrow(caption) << "\"";
    return viewer;
  }

  void waitForHistoryEnd(const std::wstring& end) const { ::waitForHistoryEnd(main_, end); }
  std::wstring history() const { return controlText(main_, kHistoryId); }

 private:
  static std::vector<std::wstring> appFiles(bool withHelpFile) {
    std::vector<std::wstring> files = {L"ZvArray.plg", L"ZvArrayRes.dll", L"ZvArray.crx",
                                       L"zvui.dll",    L"zvmfc.dll",      L"TaskDialogs.xaml"};
    if (withHelpFile) files.push_back(kApplicationHelpFile);
    return files;
  }

  TempFolder folder_;
  AppProcess app_;
  HWND main_ = nullptr;
  HWND dialog_ = nullptr;
};

struct HelpStep {
  std::string label;
  std::function<void(ArrayDialogSession&)> act;
  const wchar_t* topic;
};

// Takes each step and checks that the viewer then shows the step's topic from the shipped
// help file, with the dialog still enabled.
template <class Steps>
void runSteps(const HelpFile& shipped, ArrayDialogSession& session, const Steps& steps) {
  for (const HelpStep& step : steps) {
    SCOPED_TRACE(step.label);
    const HelpTopic* topic = shipped.find(step.topic);
    ASSERT_NE(topic, nullptr);
    step.act(session);
    if (testing::Test::HasFatalFailure()) return;
    HWND viewer = session.waitForViewer(topic->title + L" - zvcad Help");
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(textOf(GetDlgItem(viewer, kHelpViewerTitleId)), topic->title);
    EXPECT_EQ(narrow(textOf(GetDlgItem(viewer, kHelpViewerTextId))), narrow(topic->text));
    EXPECT_TRUE(IsWindowEnabled(session.dialog())) << "the dialog goes on while the viewer shows";
  }
}

// zvcad.exe with the shipped help file, the Array dialog open.
class AppHelpShipped : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(shipped.load(binFolder() + L"\\" + kApplicationHelpFile))
        << narrow(shipped.problem());
    session.open();
  }

  HelpFile shipped;
  ArrayDialogSession session{true};
};

TEST_F(AppHelpShipped, F1InABoxAndTheHelpButtonOpenTheirTopics) {
  // clang-format off
  const HelpStep steps[] = {
      {"F1 in the rows box of the rectangular page",
       [](ArrayDialogSession& s) {
         s.focusBox(IDC_ROWS);
         zvtest::pressKey(VK_F1);
       },
       L"ARRY_1037"},
      {"F1 in the center X box of the polar page",
       [](ArrayDialogSession& s) {
         zvtest::click(s.control(IDC_TYPE_POLAR));
         zvtest::waitVisible(s.control(IDC_CENTER_X));
         s.focusBox(IDC_CENTER_X);
         zvtest::pressKey(VK_F1);
       },
       L"ARRY_1088"},
      {"the Help button", [](ArrayDialogSession& s) { zvtest::click(s.control(IDHELP)); }, L"ARRAYCLASSIC"},
  };
  // clang-format on
  runSteps(shipped, session, steps);
  session.close();
}

// F1 with the mouse over a label of a page while the focus is on the Help button (which
// has no topic): the topic of the box the label names, or the dialog's for a label that
// names none. Each step's topic differs from the one before, so every step moves the viewer.
// Labels inside a group box are found through the box that frames them.
TEST_F(AppHelpShipped, F1OverALabelOpensTheTopicOfTheBoxItNames) {
  const auto rectangular = [](ArrayDialogSession& s) { return GetParent(s.control(IDC_ROWS)); };
  const auto polar = [](ArrayDialogSession& s) {
    zvtest::click(s.control(IDC_TYPE_POLAR));
    zvtest::waitVisible(s.control(IDC_CENTER_X));
    return GetParent(s.control(IDC_CENTER_X));
  };
  struct LabelStep {
    std::function<HWND(ArrayDialogSession&)> showPage;
    const wchar_t* label;
    const wchar_t* topic;
  };
  const LabelStep labels[] = {
      {rectangular, L"Ro&ws:", L"ARRY_1037"},
      {rectangular, L"Colu&mns:", L"ARRY_1071"},
      {rectangular, L"Row o&ffset:", L"ARRY_1076"},
      {rectangular, L"Colum&n offset:", L"ARRY_1077"},
      {rectangular, L"&Angle of array:", L"ARRY_1005"},
      {polar, L"Center point:", L"ARRAYCLASSIC"},
      {polar, L"&X:", L"ARRY_1088"},
      {polar, L"&Y:", L"ARRY_1089"},
      {polar, L"Me&thod:", L"ARRY_1092"},
      {polar, L"Total number of &items:", L"ARRY_1100"},
      {polar, L"Angle to &fill:", L"ARRY_1098"},
      {polar, L"Angle &between items:", L"ARRY_1096"},
  };
  std::vector<HelpStep> steps;
  for (const LabelStep& label : labels) {
    steps.push_back({"F1 over the label " + narrow(label.label),
                     [label](ArrayDialogSession& s) {
                       HWND shown = childWithText(label.showPage(s), label.label);
                       ASSERT_NE(shown, nullptr);
                       s.focusHelpButton();
                       zvtest::moveMouseTo(zvtest::centreOf(shown));
                       zvtest::pressKey(VK_F1);
                     },
                     label.topic});
  }
  runSteps(shipped, session, steps);
  session.close();
}

TEST(AppHelp, WithoutTheHelpFileTheViewerAndTheCommandLineSaySo) {
  ArrayDialogSession session(false);
  session.open();
  if (HasFatalFailure()) return;
  zvtest::click(session.control(IDHELP));
  HWND viewer = session.waitForViewer(L"zvcad Help");
  ASSERT_NE(viewer, nullptr);
  const std::wstring report =
      L"The help file \"" + session.folder().file(kApplicationHelpFile) + L"\" is missing.";
  EXPECT_EQ(textOf(GetDlgItem(viewer, kHelpViewerTitleId)), L"Help is not available");
  EXPECT_EQ(narrow(textOf(GetDlgItem(viewer, kHelpViewerTextId))),
            narrow(report + L"\r\n\r\nTopic asked for: ARRAYCLASSIC"));
  zvtest::waitUntil([&] { return session.history().find(report) != std::wstring::npos; },
                    "the report", [&] { return narrow(session.history()); });
  session.close();
}

}  // namespace
