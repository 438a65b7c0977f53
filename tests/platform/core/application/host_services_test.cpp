// The host's services: the toolbar state record, help, the main window, problem
// reports and strings loaded from resources.
#include "host_fixture.h"
#include "zvcore_string.h"

namespace {

using HostServices = HostTest;

// The call log and the state are separate. Calls that return 0 leave the state alone but are still
// logged: four calls are made here, two of them are refused, and all four are in the list, so
// index 3 is the last call (2, 3).
TEST_F(HostServices, ToolbarStateFollowsShowAndHideCalls) {
  EXPECT_EQ(zvcoreToolbarState(), ZV_TOOLBAR_HIDDEN);
  EXPECT_EQ(zvcoreRecordToolbarCall(2, 0, nullptr), 1);
  EXPECT_EQ(zvcoreToolbarState(), ZV_TOOLBAR_SHOWN);
  EXPECT_EQ(zvcoreRecordToolbarCall(2, 7, nullptr), 0) << "an unknown state changes nothing";
  EXPECT_EQ(zvcoreRecordToolbarCall(5, 3, nullptr), 0);
  EXPECT_EQ(zvcoreToolbarState(), ZV_TOOLBAR_SHOWN);
  EXPECT_EQ(zvcoreRecordToolbarCall(2, 3, nullptr), 1);
  EXPECT_EQ(zvcoreToolbarState(), ZV_TOOLBAR_HIDDEN);
  const std::vector<ZvToolbarCall> calls = zvcoreToolbarCalls();
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[3].command, 2);
  EXPECT_EQ(calls[3].state, 3);
}

// Stands in for a help viewer that takes every request. Its true is what turns zvedHelp's result
// from ZV_ERROR into ZV_NORMAL.
bool viewerAccepts(const wchar_t*, const wchar_t*, int) { return true; }

// The call made without a viewer fails but is recorded all the same, which is why the count is 2
// after only one successful call.
TEST_F(HostServices, HelpIsRecordedWithOrWithoutAViewer) {
  EXPECT_EQ(zvedHelp(L"zvcad.chm", L"ArrayDialog", 1), ZV_ERROR);
  EXPECT_TRUE(commandLineShows(L"no help viewer"));
  zvcoreSetHelpViewer(viewerAccepts);
  EXPECT_EQ(zvedHelp(L"zvcad.chm", L"ARRYPolar", 2), ZV_NORMAL);
  const ZvHelpCall last = zvcoreLastHelpCall();
  EXPECT_EQ(last.topic, L"ARRYPolar");
  EXPECT_EQ(last.command, 2);
  EXPECT_EQ(last.count, 2);
}

TEST_F(HostServices, WindowsAreWhatTheHostRegisteredUntilReset) {
  EXPECT_EQ(kytw_morvMainWnd(), nullptr);
  EXPECT_EQ(zvedGetMorvDwgView(), nullptr);
  HWND window = CreateWindowW(L"STATIC", L"main", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                              nullptr, nullptr);
  // The view is a child of the main window, so the single DestroyWindow at the end destroys both.
  HWND view =
      CreateWindowW(L"STATIC", L"view", WS_CHILD, 0, 0, 5, 5, window, nullptr, nullptr, nullptr);
  zvcoreSetMainWindow(window);
  zvcoreSetDrawingView(view);
  EXPECT_EQ(kytw_morvMainWnd(), window);
  EXPECT_EQ(zvedGetMorvDwgView(), view);
  zvcoreResetHost();
  EXPECT_EQ(kytw_morvMainWnd(), nullptr);
  EXPECT_EQ(zvedGetMorvDwgView(), nullptr);
  DestroyWindow(window);
}

// A null handle makes DestroyWindow fail without touching a real window. The message quotes the
// checked expression and the source file name, so rewording the expression changes the expected
// text.
TEST_F(HostServices, Win32FailureIsReportedWithItsPlace) {
  EXPECT_FALSE(ZV_CHECK_WIN32(DestroyWindow(nullptr)));
  EXPECT_TRUE(commandLineShows(L"DestroyWindow(nullptr) failed at "));
  EXPECT_TRUE(commandLineShows(L"host_services_test.cpp:"));
}

// String 5 exists in the test program's resources and 6 does not. The failed load has to empty the
// string, which still holds "Matrix" from the load before. A default-constructed instance fails in
// the same way.
TEST_F(HostServices, StringsLoadFromResourcesAndFailEmpty) {
  ZvString text;
  EXPECT_TRUE(text.loadString(ZvRxResourceInstance(GetModuleHandleW(nullptr)), 5));
  EXPECT_STREQ(text.kwszPtr(), L"Matrix");
  EXPECT_FALSE(text.loadString(ZvRxResourceInstance(GetModuleHandleW(nullptr)), 6));
  EXPECT_TRUE(text.isEmpty());
  EXPECT_FALSE(text.loadString(ZvRxResourceInstance(), 5));
  EXPECT_STREQ(text.kwszPtr(), L"");
}

// The data-only form of a library that a module opens for its strings.
TEST_F(HostServices, StringsLoadFromADataOnlyLibrary) {
  wchar_t exe[MAX_PATH];
  GetModuleFileNameW(nullptr, exe, MAX_PATH);
  HMODULE data = LoadLibraryExW(exe, nullptr, DONT_RESOLVE_DLL_REFERENCES);
  ASSERT_NE(data, nullptr);
  ZvString text;
  // The placeholders come back as they stand: loading does no formatting.
  EXPECT_TRUE(text.loadString(ZvRxResourceInstance(data), 5022));
  EXPECT_STREQ(text.kwszPtr(), L"Too many objects: %d of %d");
  FreeLibrary(data);
}

}  // namespace
