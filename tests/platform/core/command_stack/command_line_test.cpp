// The command line: typed commands, typed variable names, SETVAR, refusals asked again,
// unknown commands, and the text it shows.
#include "host_fixture.h"
#include "zvcore_journal.h"
#include "zvcore_variables.h"

namespace {

using CommandLineTyping = HostTest;

// The answer is queued before the line runs, because zvcoreRunTypedLine returns only when the
// command has ended. The prompt names the variable in capitals and shows its current value, 37, in
// angle brackets.
TEST_F(CommandLineTyping, TypedVariableNameShowsAndSetsIt) {
  ListedInput user;
  user.type(L"0");
  EXPECT_EQ(zvcoreRunTypedLine(L"osmode"), ZV_NORMAL);
  EXPECT_EQ(ShareZVSysVar::getOSMODE(), 0);
  EXPECT_TRUE(commandLineShows(L"Command: osmode\nEnter new value for OSMODE <37>: 0\nCommand: "));
}

// The value prompt can only be built once the name is known, so it carries the name and the
// current value, 12,9. Answers typed by the user are journaled as arguments, just like those
// passed by a call.
TEST_F(CommandLineTyping, SetvarAsksNameThenValue) {
  ListedInput user;
  user.type(L"LIMMAX").type(L"20,10");
  EXPECT_EQ(zvcoreRunTypedLine(L"SETVAR"), ZV_NORMAL);
  EXPECT_EQ(user.prompts[0], L"Enter variable name or [?]: ");
  EXPECT_EQ(user.prompts[1], L"Enter new value for LIMMAX <12,9>: ");
  resbuf value{};
  zvedGetVar(L"LIMMAX", &value);
  EXPECT_EQ(value.value.point[0], 20);
  EXPECT_EQ(value.value.point[1], 10);
  const std::vector<ZvCommandRun> journal = zvcoreCommandJournal();
  ASSERT_EQ(journal.size(), 1u);
  EXPECT_EQ(journal[0].arguments, (std::vector<std::wstring>{L"LIMMAX", L"20,10"}));
}

// 9 is outside 1 to 5, "x" is no number and 5 is accepted, which makes three prompts for one
// command. In the second run an empty answer leaves the 5 in place.
TEST_F(CommandLineTyping, BadValueIsAskedAgainAndEmptyKeepsTheValue) {
  ListedInput user;
  user.type(L"9").type(L"x").type(L"5");
  zvcoreRunTypedLine(L"LUNITS");
  EXPECT_EQ(ShareZVSysVar::getLUNITS(), 5);
  EXPECT_TRUE(commandLineShows(L"The value must be between 1 and 5."));
  EXPECT_TRUE(commandLineShows(L"Invalid value for LUNITS."));
  EXPECT_EQ(user.prompts.size(), 3u);

  user.type(L"");
  zvcoreRunTypedLine(L"LUNITS");
  EXPECT_EQ(ShareZVSysVar::getLUNITS(), 5);
}

// After "NOSUCH" the name is asked for again, not a value. "cmdecho" is then found regardless of
// case, and "0" is its value.
TEST_F(CommandLineTyping, UnknownVariableNameAtSetvarIsAskedAgain) {
  ListedInput user;
  user.type(L"NOSUCH").type(L"cmdecho").type(L"0");
  zvcoreRunTypedLine(L"setvar");
  EXPECT_TRUE(commandLineShows(L"Unknown variable name \"NOSUCH\"."));
  EXPECT_EQ(ShareZVSysVar::getCMDECHO(), 0);
}

TEST_F(CommandLineTyping, SetvarListsVariables) {
  ListedInput user;
  user.type(L"?");
  zvcoreRunTypedLine(L"SETVAR");
  EXPECT_TRUE(commandLineShows(L"MAXARRAY = 100000\n"));
  EXPECT_TRUE(commandLineShows(L"VIEWCTR = 6,4.5 (read only)\n"));
}

// No answer is queued and none is asked for: a read-only variable has no value prompt.
TEST_F(CommandLineTyping, ReadOnlyVariableIsOnlyShown) {
  ListedInput user;
  zvcoreRunTypedLine(L"VIEWCTR");
  EXPECT_TRUE(commandLineShows(L"VIEWCTR = 6,4.5 (read only)"));
  EXPECT_TRUE(user.prompts.empty());
}

// The echo keeps the line as typed, while the message shows the name in capitals.
TEST_F(CommandLineTyping, UnknownCommandIsReported) {
  EXPECT_EQ(zvcoreRunTypedLine(L"frobnicate"), ZV_ERROR);
  EXPECT_TRUE(commandLineShows(L"Command: frobnicate\nUnknown command \"FROBNICATE\".\nCommand: "));
}

// A line of blanks counts as empty: it succeeds, runs nothing and leaves no journal entry.
TEST_F(CommandLineTyping, EmptyLineOnlyShowsThePromptAgain) {
  EXPECT_EQ(zvcoreRunTypedLine(L"  "), ZV_NORMAL);
  EXPECT_EQ(commandLine(), L"Command: \nCommand: ");
  EXPECT_TRUE(zvcoreCommandJournal().empty());
}

// Escape at the value prompt leaves the variable as it was, and the command returns ZV_CANCEL and
// not ZV_ERROR.
TEST_F(CommandLineTyping, EscapeCancelsTheCommand) {
  ListedInput user;
  user.escape();
  EXPECT_EQ(zvcoreRunTypedLine(L"OSMODE"), ZV_CANCEL);
  EXPECT_EQ(ShareZVSysVar::getOSMODE(), 37);
  EXPECT_TRUE(commandLineShows(L"<37>: *Cancel*\n"));
}

// A script answers before the user; a refused script line is asked again, like typing.
TEST_F(CommandLineTyping, ScriptAnswersBeforeTheUser) {
  ListedInput user;
  user.type(L"0");
  ListedInput script;  // installed as the interactive source by its constructor...
  // Creating the script's ListedInput displaced the user as the interactive source, so the user
  // has to be put back after it.
  zvcoreSetInteractiveSource(&user);
  zvcoreSetScriptSource(&script);  // ...and made the script here
  // "bad" is refused and asked again. The second answer, "1", comes from the script too, so the
  // user's "0" stays unused.
  script.type(L"bad").type(L"1");
  zvcoreRunTypedLine(L"ANGDIR");
  EXPECT_EQ(ShareZVSysVar::getANGDIR(), 1);
  EXPECT_EQ(script.left(), 0u);
  EXPECT_EQ(user.left(), 1u) << "the user answers only when the script has nothing";
  // The script is a local object, so the host must let go of it before it is destroyed at the end
  // of the test.
  zvcoreSetScriptSource(nullptr);
}

}  // namespace
