// The dynamic linker: loading, counting, unlocking, unloading, the version handshake,
// the folder modules come from, and what a careless module leaves behind.
#include <windows.h>
#include <string>
#include "host_fixture.h"
#include "zvcore_commands.h"
#include "zvcore_rx.h"
#include "zvcore_variables.h"

namespace {

// The tests load small test modules through the dynamic linker and judge the outcome by its return
// value, by whether Windows still has the file mapped, by the commands registered and by the text
// on the command line. A module's own message counters live inside it, so they have to be read
// before it is unloaded. This lookup fetches the command stack from the system registry on each
// call and gives null when the entry is missing or of another class.
ZvEdCommandStack* commandStack() {
  ZvRxObject* object = zvrxSysRegistry()->at(MORV_REGISTERED_COMMANDS);
  return object && object->isKindOf(ZvEdCommandStack::desc())
             ? static_cast<ZvEdCommandStack*>(object)
             : nullptr;
}

// A counter exported by the test module, read while it is mapped.
int moduleCounter(const wchar_t* file, const char* counter) {
  HMODULE module = GetModuleHandleW(file);
  // Minus one stands for a module that is not mapped or lacks the export, so it cannot be mistaken
  // for a counter still at 0.
  if (!module) return -1;
  auto read = reinterpret_cast<int (*)()>(reinterpret_cast<void*>(GetProcAddress(module, counter)));
  return read ? read() : -1;
}

// GetModuleHandleW takes no reference, so asking does not itself keep the module in memory.
bool mapped(const wchar_t* file) { return GetModuleHandleW(file) != nullptr; }

using ModuleLoading = HostTest;

TEST_F(ModuleLoading, RegistryServicesHaveTheirClasses) {
  ZvRxObject* linker = zvrxSysRegistry()->at(L"DynamicLinker");
  ASSERT_NE(linker, nullptr);
  EXPECT_TRUE(linker->isA()->isDerivedFrom(ZvRxDynamicLinker::desc()));
  EXPECT_FALSE(linker->isA()->isDerivedFrom(ZvEdCommandStack::desc()));
  ASSERT_NE(commandStack(), nullptr);
  EXPECT_TRUE(commandStack()->isKindOf(ZvRxObject::desc()));
  EXPECT_EQ(zvrxSysRegistry()->at(L"dynamiclinker"), nullptr) << "registry keys are exact";
}

TEST_F(ModuleLoading, LoadRegistersAndUnloadRemovesTheGroup) {
  ASSERT_TRUE(zvrxLoadModule(L"zvtest_ok.plg", true, false));
  EXPECT_EQ(moduleCounter(L"zvtest_ok.plg", "zvtestLoadMessages"), 1);
  EXPECT_TRUE(commandStack()->hasGroup(L"ZVTEST_GROUP"));
  EXPECT_EQ(zvrxModuleLoadCount(L"zvtest_ok.plg"), 1);

  ASSERT_TRUE(zvrxUnloadModule(L"zvtest_ok.plg", true));
  EXPECT_FALSE(commandStack()->hasGroup(L"ZVTEST_GROUP"));
  EXPECT_EQ(commandStack()->lookupCmd(L"ZVTESTCMD"), nullptr);
  EXPECT_FALSE(mapped(L"zvtest_ok.plg"));
  EXPECT_EQ(zvrxModuleLoadCount(L"zvtest_ok.plg"), 0);
}

TEST_F(ModuleLoading, SecondLoadOnlyCountsAndOneUnloadFreesIt) {
  ASSERT_TRUE(zvrxLoadModule(L"zvtest_ok.plg", false, true));
  // The file name matches regardless of case, so this finds the module already loaded: the count
  // rises to 2 but no second load message is sent.
  ASSERT_TRUE(zvrxLoadModule(L"ZVTEST_OK.PLG", false, false));
  EXPECT_EQ(moduleCounter(L"zvtest_ok.plg", "zvtestLoadMessages"), 1);
  EXPECT_EQ(zvrxModuleLoadCount(L"zvtest_ok.plg"), 2);
  EXPECT_TRUE(commandLineShows(L"zvtest_ok.plg loaded."));
  // The count is not a number of unloads owed; a single call frees the module although two loads
  // were made.
  ASSERT_TRUE(zvrxUnloadModule(L"zvtest_ok.plg", false));
  EXPECT_FALSE(mapped(L"zvtest_ok.plg"));
}

TEST_F(ModuleLoading, ModuleThatDoesNotUnlockStays) {
  ASSERT_TRUE(zvrxLoadModule(L"zvtest_locked.plg", true, false));
  // This variant does not call unlockModule while loading. The refusal comes before any unload
  // message, so its counter stays 0 and its command group remains.
  EXPECT_FALSE(zvrxUnloadModule(L"zvtest_locked.plg", true));
  EXPECT_TRUE(mapped(L"zvtest_locked.plg"));
  EXPECT_EQ(moduleCounter(L"zvtest_locked.plg", "zvtestUnloadMessages"), 0);
  EXPECT_TRUE(commandStack()->hasGroup(L"ZVTEST_GROUP"));
  EXPECT_TRUE(commandLineShows(L"zvtest_locked.plg is locked"));
}

TEST_F(ModuleLoading, WrongHandshakeAnswerIsRefused) {
  // The refusal is written to the command line even though the call passes false for both
  // reporting arguments.
  EXPECT_FALSE(zvrxLoadModule(L"zvtest_badversion.plg", false, false));
  EXPECT_FALSE(mapped(L"zvtest_badversion.plg"));
  EXPECT_FALSE(commandStack()->hasGroup(L"ZVTEST_GROUP")) << "refused before its entry point ran";
  EXPECT_TRUE(
      commandLineShows(L"zvtest_badversion.plg failed the programming-interface version check"));
}

TEST_F(ModuleLoading, MissingModuleIsReportedOnlyWhenAsked) {
  EXPECT_FALSE(zvrxLoadModule(L"zvtest_missing.plg", false, false));
  // The second argument controls this report: with false the failure is silent, with true the same
  // failure is printed.
  EXPECT_EQ(commandLine(), L"");
  EXPECT_FALSE(zvrxLoadModule(L"zvtest_missing.plg", true, false));
  EXPECT_TRUE(commandLineShows(L"Cannot find the module"));
  EXPECT_FALSE(zvrxUnloadModule(L"zvtest_missing.plg", true));
  EXPECT_TRUE(commandLineShows(L"is not loaded"));
}

// A module planted in the current folder under a name the application's folder lacks
// must not be found.
TEST_F(ModuleLoading, CurrentFolderIsNotSearched) {
  wchar_t exe[MAX_PATH];
  GetModuleFileNameW(nullptr, exe, MAX_PATH);
  std::wstring folder(exe);
  // Cuts the path at its last backslash, so C:\app\tests.exe becomes C:\app.
  folder.resize(folder.find_last_of(L'\\'));
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  const std::wstring plantFolder = std::wstring(temp) + L"zvcore_plant";
  CreateDirectoryW(plantFolder.c_str(), nullptr);
  const std::wstring planted = plantFolder + L"\\zvtest_planted.plg";
  // The planted file is a copy of a module that loads properly, so a failure below comes from
  // where it lies and not from what it contains. FALSE lets the copy replace one left by an
  // earlier run.
  ASSERT_TRUE(CopyFileW((folder + L"\\zvtest_ok.plg").c_str(), planted.c_str(), FALSE));
  wchar_t previous[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, previous);
  SetCurrentDirectoryW(plantFolder.c_str());

  const bool loaded = zvrxLoadModule(L"zvtest_planted.plg", false, false);
  // The current folder belongs to the whole process, so it is restored before the checks; Windows
  // would also refuse to remove the folder while it is current.
  SetCurrentDirectoryW(previous);
  EXPECT_FALSE(loaded);
  EXPECT_FALSE(mapped(L"zvtest_planted.plg"));
  // The file goes first, because RemoveDirectoryW only removes an empty folder.
  DeleteFileW(planted.c_str());
  RemoveDirectoryW(plantFolder.c_str());
}

TEST_F(ModuleLoading, LeftoversOfAModuleAreRemovedWhenItIsFreed) {
  ASSERT_TRUE(zvrxLoadModule(L"zvtest_leaky.plg", true, false));
  // This variant unlocks itself, so the unload succeeds, but it removes neither its command nor
  // its reactor; the linker has to do that and report each.
  ASSERT_TRUE(zvrxUnloadModule(L"zvtest_leaky.plg", true));
  EXPECT_EQ(commandStack()->lookupCmd(L"ZVTESTCMD"), nullptr);
  EXPECT_TRUE(commandLineShows(L"left the command ZVTESTCMD registered"));
  EXPECT_TRUE(commandLineShows(L"left 1 variable reactor(s) registered"));
  // Its reactor lived in the freed module; a change must not reach it.
  ShareZVSysVar::setCMDECHO(0);
  EXPECT_EQ(ShareZVSysVar::getCMDECHO(), 0);
}

TEST_F(ModuleLoading, ResetUnloadsEvenLockedModules) {
  ASSERT_TRUE(zvrxLoadModule(L"zvtest_locked.plg", true, false));
  // The reset overrides the lock that makes zvrxUnloadModule refuse, so a locked module does not
  // stay mapped into later tests.
  zvcoreResetHost();
  EXPECT_FALSE(mapped(L"zvtest_locked.plg"));
  EXPECT_FALSE(commandStack()->hasGroup(L"ZVTEST_GROUP"));
}

}  // namespace
