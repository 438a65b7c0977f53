// The Array dialog in a host inside the test process.
#include "frame_fixture.h"

#include <memory>

#include "resource_ids.h"
#include "zvcore_selection.h"

namespace zvtest {

// Gives each test a new drawing and the loaded module, and runs the array command with two threads
// at work: the test's own thread types the command, while the driver's thread runs the script that
// clicks and types in the dialog. runWithDialog builds on runArrayClassic by waiting for the
// dialog before it calls the script. The wait and focus helpers go through driver_, which is set
// only while a command runs.
void ArrayFrameTest::SetUp() {
  ModuleHostTest::SetUp();
  zvdbHostApplicationServices()->replaceWorkingDatabase(std::make_unique<ZvDbDatabase>());
  ASSERT_TRUE(loadModule());
}

void ArrayFrameTest::TearDown() {
  unloadModule();
  ModuleHostTest::TearDown();
}

ZvDbObjectId ArrayFrameTest::addLayer(const wchar_t* name, bool locked) {
  auto layer = std::make_unique<ZvDbLayerTableRecord>(name);
  layer->setIsLocked(locked);
  ZvDbObjectId id;
  EXPECT_EQ(zvdbHostApplicationServices()->workingDatabase()->addLayer(std::move(layer), &id),
            ZvDb::kOk);
  return id;
}

ZvDbObjectId ArrayFrameTest::addLine(double x, double y, ZvDbObjectId layer) {
  auto line = std::make_unique<ZvDbLine>(ZvGePoint3d{x, y, 0.0}, ZvGePoint3d{x + 1.0, y, 0.0});
  if (!layer.isNull()) line->setLayer(layer);
  ZvDbObjectId id;
  EXPECT_EQ(zvdbHostApplicationServices()->workingDatabase()->appendEntity(std::move(line), &id),
            ZvDb::kOk);
  return id;
}

void ArrayFrameTest::preselect(const std::vector<ZvDbObjectId>& entities) {
  zv_name set = {0, 0};
  for (const ZvDbObjectId& id : entities) {
    zv_name entity = {0, 0};
    ASSERT_EQ(zvdbGetEntityName(entity, id), ZvDb::kOk);
    // The set is input and output at once: each call adds to what the one before returned,
    // starting from the null name {0, 0}.
    ASSERT_EQ(zvedSSAdd(entity, set, set), ZV_NORMAL);
  }
  ASSERT_EQ(zvedSSSetFirst(set, nullptr), ZV_NORMAL);
  zvedSSFree(set);
}

size_t ArrayFrameTest::entityCount() const {
  return zvdbHostApplicationServices()->workingDatabase()->entityIds().size();
}

HWND ArrayFrameTest::waitForArrayDialog() const {
  return waitForWindow(WindowQuery().className(L"#32770").caption(L"Array").ownedBy(mainWindow()));
}

void ArrayFrameTest::runArrayClassic(const std::function<void()>& script) {
  Driver driver;
  // The script may use the wait and focus helpers from its first line, so the pointer is set
  // before the driver starts. It points to a local and is cleared before that goes out of scope.
  driver_ = &driver;
  driver.start(script);
  typeLine(L"ARRAYCLASSIC");
  driver.finish();
  driver_ = nullptr;
}

void ArrayFrameTest::runWithDialog(const std::function<void(HWND dialog)>& script) {
  runArrayClassic([&] {
    HWND dialog = waitForArrayDialog();
    bringToForeground(dialog);
    waitIdle();
    script(dialog);
  });
}

std::wstring ArrayFrameTest::rowsOfNextDialog() {
  std::wstring rows;
  runWithDialog([&](HWND dialog) {
    rows = windowText(waitForControl(dialog, IDC_ROWS));
    click(waitForControl(dialog, IDCANCEL));
    waitDestroyed(dialog);
  });
  return rows;
}

void ArrayFrameTest::regainForeground(HWND dialog) const {
  waitIdle();
  if (GetForegroundWindow() == dialog) return;
  bringToForeground(dialog);
  waitIdle();
}

namespace {

constexpr UINT kRunAction = WM_APP + 1;
constexpr wchar_t kHelperClass[] = L"ZvTestUiThreadHelper";

}  // namespace

UiThreadHelper::UiThreadHelper() {
  WNDCLASSW windowClass = {};
  windowClass.lpfnWndProc = windowProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = kHelperClass;
  RegisterClassW(&windowClass);
  window_ = CreateWindowExW(0, kHelperClass, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
}

UiThreadHelper::~UiThreadHelper() { DestroyWindow(window_); }

void UiThreadHelper::run(const std::function<void()>& action) const {
  // SendMessageW returns only after windowProc has handled the message, so the action's address
  // stays valid while the UI thread calls it. A posted message could arrive after the caller's
  // function object is gone.
  SendMessageW(window_, kRunAction, 0, reinterpret_cast<LPARAM>(&action));
}

LRESULT CALLBACK UiThreadHelper::windowProc(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
  if (message == kRunAction) {
    (*reinterpret_cast<const std::function<void()>*>(lParam))();
    return 0;
  }
  if (message == WM_LBUTTONUP && GetCapture() == window) ReleaseCapture();
  return DefWindowProcW(window, message, wParam, lParam);
}

void typeInto(HWND edit, const std::wstring& text) {
  click(edit);
  pressKey(VK_HOME);
  pressKey(VK_END, kShift);
  typeText(text);
}

std::wstring moduleText(UINT id, const std::vector<std::wstring>& values) {
  static HMODULE library =
      LoadLibraryExW((applicationFolder() + L"ZvArrayRes.dll").c_str(), nullptr,
                     LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  const wchar_t* resource = nullptr;
  // With a buffer size of 0, LoadStringW stores a pointer to the string inside the loaded resource
  // instead of copying it. That text need not end in a null, so the returned length marks its end.
  const int length = LoadStringW(library, id, reinterpret_cast<LPWSTR>(&resource), 0);
  std::wstring text(resource ? resource : L"", length > 0 ? length : 0);
  size_t at = 0;
  for (const std::wstring& value : values) {
    // The search resumes behind each inserted value, so a percent sign in a value is not taken for
    // a placeholder. In "from %d to %d" with 1 and 32767, the first goes in at 5, the search
    // resumes at 6 and finds the second at 10. Surplus values are dropped.
    at = text.find(L'%', at);
    if (at == std::wstring::npos) break;
    text.replace(at, 2, value);
    at += value.size();
  }
  return text;
}

std::wstring answerWarning() {
  MessageBoxWindow box = waitForMessageBox();
  const std::wstring text = box.text();
  EXPECT_EQ(box.icon(), MessageBoxIcon::Warning) << toUtf8(text);
  box.clickButton(IDOK);
  waitDestroyed(box.handle());
  return text;
}

bool messageBoxOpen() {
  for (HWND window : topLevelWindows()) {
    if (isMessageBox(window) && IsWindowVisible(window)) return true;
  }
  return false;
}

RECT rectIn(HWND window, HWND reference) {
  RECT rect = windowRect(window);
  // A RECT is laid out as two POINTs, so one call maps both corners.
  MapWindowPoints(HWND_DESKTOP, reference, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

}  // namespace zvtest
