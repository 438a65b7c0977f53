// The command stack: groups, global and local names, look-up by typed names.
#include "host_fixture.h"
#include "zvcore_commands.h"

namespace {

// Two functions that do nothing, so that functionAddr can tell which registration a look-up found.
void nothing() {}
void alsoNothing() {}

ZvEdCommandStack& stack() {
  return *static_cast<ZvEdCommandStack*>(zvrxSysRegistry()->at(MORV_REGISTERED_COMMANDS));
}

// The global name and the local name differ on purpose: a look-up then shows which of the two it
// searched.
class CommandStack : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_EQ(
        stack().addCommand(L"TEST_GROUP", L"ARRAYCLASSIC", L"MATRIX", ZV_CMD_USEPICKSET, nothing),
        ZV_NORMAL);
  }
};

// A name as the user would type it, and whether it must lead to the registered command.
struct LookUp {
  const wchar_t* typed;
  bool found;
};

// Case never matters in these names. A leading "_" limits the search to the global name, so
// "_MATRIX" fails where "MATRIX" succeeds. A "." is skipped on either side of the "_". Names must
// match in full, so "ARRAY" does not find ARRAYCLASSIC, and a prefix alone finds nothing.
TEST_F(CommandStack, TypedNamesFindTheCommand) {
  // clang-format off
  const LookUp cases[] = {
      {L"MATRIX", true},         {L"matrix", true},        {L"ArrayClassic", true},
      {L"_ARRAYCLASSIC", true},  {L"_MATRIX", false},      // "_" asks for the global name
      {L"._arrayclassic", true}, {L"_.ARRAYCLASSIC", true}, {L".MATRIX", true},
      {L"ARRAY", false},         {L"_", false},            {L"", false},
  };
  // clang-format on
  for (const LookUp& lookUp : cases) {
    const ZvEdCommand* command = stack().lookupCmd(lookUp.typed);
    EXPECT_EQ(command != nullptr, lookUp.found) << lookUp.typed;
    if (command) {
      EXPECT_STREQ(command->globalName(), L"ARRAYCLASSIC");
      EXPECT_EQ(command->commandFlags(), ZV_CMD_USEPICKSET);
      EXPECT_EQ(command->functionAddr(), &nothing);
    }
  }
}

TEST_F(CommandStack, DuplicateGlobalNameIsRefused) {
  // A pointer that is neither null nor a command, and is never followed. It shows that a refused
  // addCommand sets its output to null and does not leave it as it was.
  ZvEdCommand* made = reinterpret_cast<ZvEdCommand*>(1);
  // The name clashes although its case and its group differ, so global names are unique across all
  // groups. The first registration stays in place.
  EXPECT_EQ(stack().addCommand(L"OTHER", L"arrayclassic", L"X", 0, alsoNothing, nullptr, -1,
                               nullptr, &made),
            ZV_ERROR);
  EXPECT_EQ(made, nullptr);
  EXPECT_EQ(stack().lookupCmd(L"_ARRAYCLASSIC")->functionAddr(), &nothing);
  EXPECT_TRUE(commandLineShows(L"ARRAYCLASSIC already exists"));
}

// The typed name without "_" still finds the command, because the global name also serves as the
// local one.
TEST_F(CommandStack, EmptyLocalNameFallsBackToTheGlobalName) {
  ZvEdCommand* made = nullptr;
  ASSERT_EQ(stack().addCommand(L"TEST_GROUP", L"SECOND", L"", 0, alsoNothing, nullptr, -1, nullptr,
                               &made),
            ZV_NORMAL);
  ASSERT_NE(made, nullptr);
  EXPECT_STREQ(made->localName(), L"SECOND");
  EXPECT_EQ(stack().lookupCmd(L"second"), made);
}

// Group, global name and function are each required. The two refused calls for "G" must not leave
// an empty group behind.
TEST_F(CommandStack, MissingPartsAreRefused) {
  EXPECT_EQ(stack().addCommand(L"", L"X", L"X", 0, nothing), ZV_ERROR);
  EXPECT_EQ(stack().addCommand(L"G", nullptr, L"X", 0, nothing), ZV_ERROR);
  EXPECT_EQ(stack().addCommand(L"G", L"X", L"X", 0, nullptr), ZV_ERROR);
  EXPECT_FALSE(stack().hasGroup(L"G"));
}

// The group name is matched without regard to case. Removing the group a second time is an error,
// because the group itself is gone and not just its commands.
TEST_F(CommandStack, RemoveGroupRemovesItsCommandsOnly) {
  ASSERT_EQ(stack().addCommand(L"OTHER_GROUP", L"KEEP", L"KEEP", 0, alsoNothing), ZV_NORMAL);
  EXPECT_EQ(stack().removeGroup(L"test_group"), ZV_NORMAL);
  EXPECT_FALSE(stack().hasGroup(L"TEST_GROUP"));
  EXPECT_EQ(stack().lookupCmd(L"MATRIX"), nullptr);
  EXPECT_NE(stack().lookupCmd(L"KEEP"), nullptr);
  EXPECT_EQ(stack().removeGroup(L"TEST_GROUP"), ZV_ERROR);
}

// MATRIX came from the test and disappears with the reset; SETVAR and QUIT belong to the host and
// are there afterwards.
TEST_F(CommandStack, ResetKeepsOnlyTheHostsCommands) {
  zvcoreResetHost();
  EXPECT_EQ(stack().lookupCmd(L"MATRIX"), nullptr);
  EXPECT_NE(stack().lookupCmd(L"SETVAR"), nullptr);
  EXPECT_NE(stack().lookupCmd(L"_QUIT"), nullptr);
}

}  // namespace
