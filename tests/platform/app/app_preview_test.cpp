// Preview in zvcad.exe, through real input: the Array dialog's Preview shows the array in
// the drawing and asks on the command line; Escape takes it away (the drawing saved then is
// byte for byte the one saved before), a right click in the drawing view keeps it.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include "app_process.h"
#include "zvdb.h"
#include "zvtest/input.h"
#include "zvtest/wait.h"

namespace {

constexpr int kHistoryId = 101;  // zvcad.exe's command-line history and drawing view
constexpr int kViewId = 100;
constexpr int kPreviewButton = 1068;  // in the Array dialog
const wchar_t kQuestion[] =
    L"Press Enter or right-click to keep this array, or press Esc or any other key to change it:";

class PreviewSession {
 public:
  explicit PreviewSession(AppProcess& app) {
    main_ = app.waitForMainWindow(10000);
    if (!main_) throw std::runtime_error("zvcad.exe shows no main window");
    zvtest::bringToForeground(main_);
    waitForHistoryEnd(L"Command: ");
  }
  HWND main() const { return main_; }

  // Types the line and waits for the history to grow past its echo to what comes next:
  // the same prompt may end the history before and after.
  void type(const std::wstring& line, const std::wstring& then) {
    const size_t before = controlText(main_, kHistoryId).size();
    zvtest::typeText(line);
    zvtest::pressKey(VK_RETURN);
    std::wstring history;
    zvtest::waitUntil(
        [&] {
          history = controlText(main_, kHistoryId);
          return history.size() >= before + line.size() + then.size() && endsWith(history, then);
        },
        narrow(then), [&] { return narrow(history); });
  }
  void waitForHistoryEnd(const std::wstring& end) const { ::waitForHistoryEnd(main_, end); }
  // A line on its own, selected, with object snaps off.
  void drawSelectedLine() {
    type(L"OSMODE", L"<37>: ");
    type(L"0", L"Command: ");
    type(L"LINE", L"Specify first point: ");
    type(L"1,1", L"Specify next point or [Undo]: ");
    type(L"2,1", L"Specify next point or [Undo]: ");
    type(L"", L"Command: ");
    type(L"SELECT", L"Select objects: ");
    type(L"L", L"Select objects: ");
    type(L"", L"Command: ");
  }
  void save(const std::wstring& path) {
    type(L"SAVE", L".dxf>: ");
    type(path, L"Saved " + path + L".\r\nCommand: ");
  }
  HWND openArrayDialog() {
    zvtest::typeText(L"ARRAYCLASSIC");
    zvtest::pressKey(VK_RETURN);
    HWND dialog = nullptr;
    zvtest::waitUntil(
        [&] {
          dialog = FindWindowW(L"#32770", L"Array");
          return dialog && IsWindowVisible(dialog);
        },
        "the Array dialog");
    zvtest::bringToForeground(dialog);
    return dialog;
  }
  void previewAndWaitForQuestion(HWND dialog) {
    zvtest::click(GetDlgItem(dialog, kPreviewButton));
    waitForHistoryEnd(kQuestion);
    zvtest::waitUntil([&] { return !IsWindowVisible(dialog); }, "the dialog stepped aside");
    if (GetForegroundWindow() != main_) zvtest::bringToForeground(main_);
  }

 private:
  HWND main_ = nullptr;
};

size_t savedEntities(const std::wstring& path) {
  std::unique_ptr<ZvDbDatabase> database;
  ZvDbDxfReport report;
  if (zvdbReadDxf(path.c_str(), database, report) != ZvDb::kOk) return 0;
  return database->entityIds().size();
}

TEST(AppPreview, EscapeTakesThePreviewAwayAndARightClickKeepsIt) {
  const TempFolder folder(L"zvcad_preview");
  const std::wstring before = folder.file(L"before.dxf"), modified = folder.file(L"modified.dxf"),
                     kept = folder.file(L"kept.dxf");
  AppProcess app(binFolder(), L"");
  ASSERT_TRUE(app.started());
  PreviewSession session(app);
  session.drawSelectedLine();
  session.save(before);
  ASSERT_EQ(savedEntities(before), 1u);

  HWND dialog = session.openArrayDialog();
  session.previewAndWaitForQuestion(dialog);
  zvtest::pressKey(VK_ESCAPE);
  zvtest::waitUntil([&] { return IsWindowVisible(dialog) != FALSE; }, "the dialog back");
  zvtest::bringToForeground(dialog);
  zvtest::click(GetDlgItem(dialog, IDCANCEL));
  session.waitForHistoryEnd(L"Command: ");
  session.save(modified);
  EXPECT_EQ(readFile(modified), readFile(before)) << "the drawing after the preview was taken away";

  session.type(L"SELECT", L"Select objects: ");
  session.type(L"L", L"Select objects: ");
  session.type(L"", L"Command: ");
  dialog = session.openArrayDialog();
  session.previewAndWaitForQuestion(dialog);
  HWND view = GetDlgItem(session.main(), kViewId);
  zvtest::clickClient(view, POINT{20, 20}, zvtest::MouseButton::Right);
  zvtest::waitUntil([&] { return !IsWindow(dialog); }, "the dialog closed");
  session.waitForHistoryEnd(L"Command: ");
  session.save(kept);
  EXPECT_EQ(savedEntities(kept), 4u * 4u) << "the kept preview: 4 rows of 4 columns";

  zvtest::typeText(L"QUIT");
  zvtest::pressKey(VK_RETURN);
  DWORD exitCode = 99;
  EXPECT_TRUE(app.waitForExit(10000, exitCode));
}

}  // namespace
