// Loading and unloading the module: the command, the reactor, the engine and the
// task-dialog host come and go together; odd messages change nothing.
#include <gtest/gtest.h>

#include "module_host.h"
#include "zvarray_engine_host.h"
#include "zvcore_commands.h"
#include "zvcore_host.h"
#include "zvcore_variables.h"
#include "zvrx_service.h"

namespace {

// Checks what the module leaves in the host after loading, after unloading and after messages it
// does not know. The state is read through the command stack, the load count of ZvArray.crx, the
// engine's dialog host and the toolbar calls that a change of ARRAYEDITSTATE sets off. Each test
// loads the module itself, since the fixture only prepares the host.
ZvEdCommandStack* commandStack() {
  return zvrxRegistryService<ZvEdCommandStack>(MORV_REGISTERED_COMMANDS);
}

size_t toolbarCallsAfterSwitchingEditState() {
  // Only the difference counts, as the record may already hold earlier calls.
  const size_t before = zvcoreToolbarCalls().size();
  // Two changes, 0 to 1 and back, give two calls while the module listens and none once it is
  // unloaded. The variable ends at 0, ready for the next use.
  ShareZVSysVar::setARRAYEDITSTATE(1);
  ShareZVSysVar::setARRAYEDITSTATE(0);
  return zvcoreToolbarCalls().size() - before;
}

using ModuleEntryTest = zvtest::ModuleHostTest;

TEST_F(ModuleEntryTest, LoadRegistersEverythingAndUnloadRemovesIt) {
  ASSERT_TRUE(loadModule());
  ZvEdCommand* command = commandStack()->lookupCmd(L"_ARRAYCLASSIC");
  ASSERT_NE(command, nullptr);
  EXPECT_STREQ(command->groupName(), L"MORV_ARRAY");
  EXPECT_EQ(command->commandFlags(), ZV_CMD_USEPICKSET);
  EXPECT_STRNE(command->localName(), L"");
  EXPECT_EQ(zvrxModuleLoadCount(L"ZvArray.crx"), 2);
  EXPECT_NE(ZvApHostDialogZvArray::instance()->host(), nullptr);
  EXPECT_EQ(toolbarCallsAfterSwitchingEditState(), 2u);

  ASSERT_TRUE(unloadModule());
  EXPECT_FALSE(commandStack()->hasGroup(L"MORV_ARRAY"));
  EXPECT_EQ(zvrxModuleLoadCount(L"ZvArray.crx"), 0);
  EXPECT_EQ(ZvApHostDialogZvArray::instance()->host(), nullptr);
  EXPECT_EQ(toolbarCallsAfterSwitchingEditState(), 0u);
}

TEST_F(ModuleEntryTest, OtherMessagesReturnZeroAndChangeNothing) {
  ASSERT_TRUE(loadModule());
  typedef int (*EntryPoint)(int, void*);
  // GetModuleHandleW finds only a module already in the process and adds no reference, so the load
  // must come first and the later unload is not held up.
  auto entry = reinterpret_cast<EntryPoint>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ZvArray.plg"), "zvrxEntryPoint")));
  ASSERT_NE(entry, nullptr);
  for (int message : {0, 3, -1, 1000}) EXPECT_EQ(entry(message, nullptr), 0) << message;
  EXPECT_TRUE(commandStack()->hasGroup(L"MORV_ARRAY"));
  EXPECT_EQ(zvrxModuleLoadCount(L"ZvArray.crx"), 2);
  ASSERT_TRUE(unloadModule());
}

TEST_F(ModuleEntryTest, HostWithoutEditStateGetsNoCommandButTheEngine) {
  // Removed before the load, because the commands are registered during it.
  zvcoreRemoveVariable(L"ARRAYEDITSTATE");
  ASSERT_TRUE(loadModule());
  EXPECT_FALSE(commandStack()->hasGroup(L"MORV_ARRAY"));
  EXPECT_EQ(zvrxModuleLoadCount(L"ZvArray.crx"), 2);
  EXPECT_NE(ZvApHostDialogZvArray::instance()->host(), nullptr);
  ASSERT_TRUE(unloadModule());
  EXPECT_EQ(zvrxModuleLoadCount(L"ZvArray.crx"), 0);
}

}  // namespace
