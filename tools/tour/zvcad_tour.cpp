// The main job shown as a person does it: zvcad.exe with the demo drawing, a rectangular
// and a polar array made in the Array dialog through real keys and clicks, a preview taken
// back and one kept, the drawing saved; pictures of the dialog and the drawing on the way.
//   zvcad_tour.exe --app ZVCAD.EXE --drawing IN.dxf --out FOLDER
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "resource_ids.h"
#include "zvtest/app_session.h"
#include "zvtest/capture.h"
#include "zvtest/controls.h"
#include "zvtest/driver_error.h"
#include "zvtest/input.h"
#include "zvtest/png_file.h"

namespace {

using namespace zvtest;

constexpr Timeout kLongWait{20000};
const wchar_t kDialogCaption[] = L"Array";

// The keyboard focus of the thread that owns window, which may be another process's.
HWND focusOf(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) ? info.hwndFocus
                                                                            : nullptr;
}

std::wstring createdFolder(const std::wstring& folder) {
  if (!CreateDirectoryW(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
    failWin32("CreateDirectoryW", __FILE__, __LINE__);
  return folder;
}

struct Options {
  std::wstring app, drawing, out;
};

class Tour {
 public:
  explicit Tour(const Options& options)
      : out_(createdFolder(windowsPath(options.out))),
        shownOut_(options.out),
        session_(windowsPath(options.app),
                 L"\"" + windowsPath(options.drawing) + L"\" --log \"" + out_ + L"\\zvcad.log\"") {}

  void run() {
    step("the drawing as it opens", [&] {
      session_.waitForPrompt(L"Command:", 0, kLongWait);
      picture(session_.mainWindow(), L"drawing-before");
    });
    step("a rectangular array of the circle", [&] { rectangularArray(); });
    step("a polar array of the triangle about a picked centre", [&] { polarArray(); });
    step("preview, taken back, then kept", [&] { previewTwice(); });
    step("the whole drawing", [&] {
      session_.answer(L"ZOOM", L"<Extents>:");
      session_.answer(L"E", L"Command:");
      picture(session_.mainWindow(), L"drawing-after");
    });
    step("the drawing saved", [&] { save(); });
    step("the session ended", [&] { quit(); });
  }

 private:
  // The dialog comes up on ARRAYCLASSIC; Select objects hides it while a window is typed.
  HWND openDialogWithSelection(const std::wstring& window) {
    session_.typeLine(L"ARRAYCLASSIC");
    HWND dialog = session_.waitForDialog(kDialogCaption);
    const size_t mark = session_.historyLength();
    click(waitForControl(dialog, IDC_SELECT_OBJECTS));
    waitHidden(dialog);
    session_.waitForPrompt(L"Select objects:", mark);
    session_.answer(window, L"Select objects:");
    pressKey(VK_RETURN);
    waitVisible(dialog);
    waitUntil(
        [&] {
          return windowText(findControl(dialog, IDC_SELECTION_COUNT)).find(L"1") !=
                 std::wstring::npos;
        },
        "one object selected");
    return dialog;
  }

  void rectangularArray() {
    HWND dialog = openDialogWithSelection(L"W 18,3 22,7");
    chooseType(dialog, IDC_TYPE_RECTANGULAR);
    enter(dialog, IDC_ROWS, L"2");
    enter(dialog, IDC_COLUMNS, L"3");
    enter(dialog, IDC_ROW_OFFSET, L"4");
    enter(dialog, IDC_COLUMN_OFFSET, L"4");
    picture(dialog, L"dialog-rectangular");
    const size_t mark = session_.historyLength();
    click(waitForControl(dialog, IDOK));
    waitDestroyed(dialog, kLongWait);
    session_.waitForPrompt(L"Command:", mark, kLongWait);
  }

  // The centre is picked in the view: zoomed so that the view's middle is 19,22, a click
  // there gives that point.
  void polarArray() {
    session_.answer(L"ZOOM", L"<Extents>:");
    session_.answer(L"W", L"Specify first corner:");
    session_.answer(L"14,17", L"Specify opposite corner:");
    session_.answer(L"24,27", L"Command:");
    HWND dialog = openDialogWithSelection(L"W 15,11 23,18");
    chooseType(dialog, IDC_TYPE_POLAR);
    const size_t mark = session_.historyLength();
    click(waitForControl(dialog, IDC_PICK_CENTER));
    waitHidden(dialog);
    session_.waitForPrompt(L"Specify center point of array:", mark);
    const RECT view = clientRect(session_.view());
    clickClient(session_.view(), POINT{view.right / 2, view.bottom / 2});
    waitVisible(dialog);
    enter(dialog, IDC_ITEM_COUNT, L"6");
    enter(dialog, IDC_FILL_ANGLE, L"360");
    HWND rotate = waitForControl(dialog, IDC_ROTATE_ITEMS);
    if (!isChecked(rotate)) click(rotate);
    waitUntil([&] { return isChecked(rotate); }, "items rotated as they are copied");
    polarDialog_ = dialog;
    picture(dialog, L"dialog-polar");
  }

  // Preview hides the dialog and asks on the command line; Escape brings the dialog back
  // with the array gone, Enter keeps it and closes the dialog.
  void previewTwice() {
    HWND dialog = polarDialog_;
    preview(dialog);
    picture(session_.mainWindow(), L"drawing-preview");
    pressKey(VK_ESCAPE);
    waitVisible(dialog, kLongWait);
    preview(dialog);
    const size_t mark = session_.historyLength();
    pressKey(VK_RETURN);
    waitDestroyed(dialog, kLongWait);
    session_.waitForPrompt(L"Command:", mark, kLongWait);
  }

  void preview(HWND dialog) {
    const size_t mark = session_.historyLength();
    click(waitForControl(dialog, IDC_PREVIEW_BUTTON));
    waitHidden(dialog, kLongWait);
    session_.waitForPrompt(L"or press Esc or any other key to change it:", mark, kLongWait);
  }

  void save() {
    const std::wstring file = out_ + L"\\demo-arrays.dxf";
    DeleteFileW(file.c_str());
    session_.answer(L"SAVE", L">:");
    session_.answer(file, L"Command:", kLongWait);
    if (GetFileAttributesW(file.c_str()) == INVALID_FILE_ATTRIBUTES)
      throw DriverError("no drawing was saved to " + toUtf8(file));
    std::printf("drawing: %s\n", shownPath(L"demo-arrays.dxf").c_str());
  }

  void quit() {
    session_.typeLine(L"QUIT");
    DWORD exitCode = 1;
    if (!session_.waitForExit(kLongWait, exitCode) || exitCode != 0)
      throw DriverError("zvcad.exe did not end cleanly");
  }

  void chooseType(HWND dialog, int radio) {
    HWND button = waitForControl(dialog, radio);
    click(button);
    waitUntil([&] { return isChecked(button); }, "the array type chosen");
  }

  // Replaces an edit's text by typing and leaves it with Tab, so that the page takes it.
  void enter(HWND dialog, int editId, const std::wstring& text) {
    HWND edit = waitForControl(dialog, editId);
    click(edit);
    pressKey(VK_HOME);
    pressKey(VK_END, kShift);
    pressKey(VK_DELETE);
    typeText(text);
    waitUntil([&] { return windowText(edit) == text; }, "\"" + toUtf8(text) + "\" typed");
    pressKey(VK_TAB);
    waitUntil([&] { return focusOf(edit) != edit; }, "the edit left");
  }

  // The window's thread has handled what was sent before, and has painted it anew.
  void picture(HWND window, const std::wstring& name) {
    answerNull(window);
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    writePng(settledPicture(window), out_ + L"\\" + name + L".png");
    std::printf("screenshot: %s\n", shownPath(name + L".png").c_str());
  }

  static void answerNull(HWND window) {
    DWORD_PTR ignored = 0;
    ZVTEST_CHECK(SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &ignored));
  }

  // Wine puts a window's painting on the screen when its thread next goes back to its
  // messages, so a picture taken at once may hold half a painting: the one kept is the
  // same before and after the thread has answered once more.
  static Image settledPicture(HWND window) {
    Image shot;
    waitUntil(
        [&] {
          const Image before = captureShownWindow(window);
          answerNull(window);
          shot = captureShownWindow(window);
          return samePixels(before, shot);
        },
        "the window's painting on the screen");
    return shot;
  }

  static bool samePixels(const Image& a, const Image& b) {
    return a.width() == b.width() && a.height() == b.height() &&
           std::equal(a.bits(), a.bits() + static_cast<size_t>(a.width()) * a.height(), b.bits());
  }

  // Where a file went, written the way the caller named the folder.
  std::string shownPath(const std::wstring& name) const {
    const wchar_t separator = shownOut_.find(L'/') != std::wstring::npos ? L'/' : L'\\';
    return toUtf8(shownOut_ + separator + name);
  }

  std::wstring out_;
  std::wstring shownOut_;
  AppSession session_;
  HWND polarDialog_ = nullptr;
};

bool readOptions(int argc, wchar_t** argv, Options& options) {
  std::map<std::wstring, std::wstring*> names{
      {L"--app", &options.app}, {L"--drawing", &options.drawing}, {L"--out", &options.out}};
  for (int i = 1; i + 1 < argc; i += 2) {
    const auto name = names.find(argv[i]);
    if (name == names.end()) return false;
    *name->second = argv[i + 1];
  }
  return !options.app.empty() && !options.drawing.empty() && !options.out.empty();
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  Options options;
  if (!readOptions(argc, argv, options)) {
    std::fprintf(stderr, "usage: zvcad_tour.exe --app ZVCAD.EXE --drawing IN.dxf --out FOLDER\n");
    return 2;
  }
  try {
    Tour tour(options);
    tour.run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tour: %s\n", error.what());
    return 1;
  }
  return 0;
}
