// zvedCommandS: a registered command run with its typed arguments, the journal, refused
// responses, unknown commands, chained commands and CMDECHO.
#include <cmath>
#include "host_fixture.h"
#include "zvcore_commands.h"
#include "zvcore_journal.h"
#include "zvcore_variables.h"

namespace {

// What the probe command received, prompt by prompt.
struct ProbeResults {
  // The codes start at 0, which the tests read as "this prompt was never reached".
  int pointCode = 0, intCode = 0, realCode = 0, keywordCode = 0, afterCode = 0;
  double point[3] = {0, 0, 0};
  int count = 0;
  double real = 0;
  wchar_t keyword[133] = L"";
  int runs = 0;
};
// A command is a plain function without arguments or result, so what it received has to reach the
// test through this shared object.
ProbeResults probe;

// Asks a point, an integer, a real and a keyword; then once more for a point.
void probeCommand() {
  // A failed point or count ends the command at once. A failed real or keyword does not, so the
  // last prompt still runs after a refused keyword and shows what a read after a refusal returns.
  ++probe.runs;
  probe.pointCode = zvedGetPoint(nullptr, L"Specify a point: ", probe.point);
  if (probe.pointCode != ZV_NORMAL) return;
  // These flags are what make 0 and -2 refused at the count.
  zvedInitGet(ZV_INIT_NOZERO | ZV_INIT_NONEG, nullptr);
  probe.intCode = zvedGetInt(L"Enter a count: ", &probe.count);
  if (probe.intCode != ZV_NORMAL) return;
  probe.realCode = zvedGetReal(L"Enter a real: ", &probe.real);
  // The keyword prompt accepts these two words. The capital letter is the short form, so "R", "r"
  // and "_P" are enough as answers.
  zvedInitGet(0, L"Rectangular Polar");
  probe.keywordCode = zvedGetKword(L"Enter the type [Rectangular/Polar] <R>: ", probe.keyword);
  double after[3];
  probe.afterCode = zvedGetPoint(nullptr, L"After: ", after);
}

// The registry hands out its entry as an untyped object, hence the cast to the command stack.
ZvEdCommandStack& stack() {
  return *static_cast<ZvEdCommandStack*>(zvrxSysRegistry()->at(MORV_REGISTERED_COMMANDS));
}

// Each test starts with fresh results and with PROBE registered. The base SetUp comes first,
// because the registration is asserted and a global name that is already there would be refused.
class CommandCall : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    probe = ProbeResults{};
    ASSERT_EQ(stack().addCommand(L"PROBE_GROUP", L"PROBE", L"PROBE", 0, probeCommand), ZV_NORMAL);
  }
};

// Each argument after the name answers one prompt: the point, 3 for the count, 0.25 for the real,
// "_P" for the keyword and the text "4,5" for the second point. The journal keeps the arguments as
// text in the form they were given: the point becomes "1.5,-2,0", and "_P" stays as it is although
// the command receives "Polar".
TEST_F(CommandCall, ArgumentsAnswerThePromptsInOrderAndAreJournaled) {
  const double point[3] = {1.5, -2, 0};
  const int result =
      zvedCommandS(ZV_TYPE_TEXT, L"_PROBE", ZV_TYPE_POINT, point, ZV_TYPE_SHORT, 3, ZV_TYPE_REAL,
                   0.25, ZV_TYPE_TEXT, L"_P", ZV_TYPE_TEXT, L"4,5", ZV_TYPE_END);
  EXPECT_EQ(result, ZV_NORMAL);
  EXPECT_EQ(probe.point[0], 1.5);
  EXPECT_EQ(probe.point[1], -2);
  EXPECT_EQ(probe.count, 3);
  EXPECT_EQ(probe.real, 0.25);
  EXPECT_STREQ(probe.keyword, L"Polar");
  EXPECT_EQ(probe.afterCode, ZV_NORMAL);

  const std::vector<ZvCommandRun> journal = zvcoreCommandJournal();
  ASSERT_EQ(journal.size(), 1u);
  EXPECT_EQ(journal[0].name, L"_PROBE");
  const std::vector<std::wstring> expected = {L"1.5,-2,0", L"3", L"0.25", L"_P", L"4,5"};
  EXPECT_EQ(journal[0].arguments, expected);
  EXPECT_EQ(journal[0].result, ZV_NORMAL);
}

// One response that the count prompt must refuse.
struct Refusal {
  const wchar_t* count;  // the response to "Enter a count: "
};

// 0 and -2 break the flags set before the prompt, "two" is no number, "2.5" is no integer, and
// 40000 is above 32767, the largest 16-bit integer. The "7" that follows would be a valid real, so
// a realCode of 0 proves that the command stopped and not that it ran out of answers. The journal
// is cleared in each round so that it holds exactly one run.
TEST_F(CommandCall, RefusedResponseEndsTheCommandWithError) {
  const Refusal refusals[] = {{L"0"}, {L"-2"}, {L"two"}, {L"2.5"}, {L"40000"}};
  for (const Refusal& refusal : refusals) {
    probe = ProbeResults{};
    zvcoreClearCommandJournal();
    const int result = zvedCommandS(ZV_TYPE_TEXT, L"PROBE", ZV_TYPE_TEXT, L"1,1", ZV_TYPE_TEXT,
                                    refusal.count, ZV_TYPE_TEXT, L"7", ZV_TYPE_END);
    EXPECT_EQ(result, ZV_ERROR) << refusal.count;
    EXPECT_EQ(probe.intCode, ZV_ERROR) << refusal.count;
    EXPECT_EQ(probe.realCode, 0) << "the command ended at the refusal: " << refusal.count;
    ASSERT_EQ(zvcoreCommandJournal().size(), 1u);
    EXPECT_EQ(zvcoreCommandJournal()[0].result, ZV_ERROR);
  }
}

// "Q" matches neither keyword. The probe still asks for its last point, and the "1,1" waiting in
// the list would answer it, yet that prompt fails too: one refusal makes the later reads of the
// command fail.
TEST_F(CommandCall, RefusedKeywordEndsTheCommand) {
  const int result =
      zvedCommandS(ZV_TYPE_TEXT, L"PROBE", ZV_TYPE_TEXT, L"1,1", ZV_TYPE_TEXT, L"2", ZV_TYPE_TEXT,
                   L"1", ZV_TYPE_TEXT, L"Q", ZV_TYPE_TEXT, L"1,1", ZV_TYPE_END);
  EXPECT_EQ(result, ZV_ERROR);
  EXPECT_EQ(probe.keywordCode, ZV_ERROR);
  EXPECT_EQ(probe.afterCode, ZV_ERROR) << "no prompt reads after the refusal";
  EXPECT_TRUE(commandLineShows(L"Invalid option keyword."));
}

// The name is journaled although no command ran. The single entry also shows that the "1" after it
// was not tried as a command of its own.
TEST_F(CommandCall, UnknownCommandIsReportedAndFails) {
  EXPECT_EQ(zvedCommandS(ZV_TYPE_TEXT, L"NOSUCHCMD", ZV_TYPE_TEXT, L"1", ZV_TYPE_END), ZV_ERROR);
  EXPECT_TRUE(commandLineShows(L"Unknown command \"NOSUCHCMD\"."));
  ASSERT_EQ(zvcoreCommandJournal().size(), 1u);
  EXPECT_EQ(zvcoreCommandJournal()[0].result, ZV_ERROR);
}

// PROBE uses up five answers: "1,1", "2", "1", "R" and the empty text. The next text, "SETVAR",
// therefore stands where a command name is expected and starts a second command, which takes
// OSMODE and 0.
TEST_F(CommandCall, ArgumentsLeftOverStartTheNextCommand) {
  const int result =
      zvedCommandS(ZV_TYPE_TEXT, L"PROBE", ZV_TYPE_TEXT, L"1,1", ZV_TYPE_TEXT, L"2", ZV_TYPE_TEXT,
                   L"1", ZV_TYPE_TEXT, L"R", ZV_TYPE_TEXT, L"", ZV_TYPE_TEXT, L"SETVAR",
                   ZV_TYPE_TEXT, L"OSMODE", ZV_TYPE_SHORT, 0, ZV_TYPE_END);
  EXPECT_EQ(result, ZV_NORMAL);
  EXPECT_EQ(probe.afterCode, ZV_NONE) << "the empty text was Enter";
  EXPECT_EQ(ShareZVSysVar::getOSMODE(), 0);
  const std::vector<ZvCommandRun> journal = zvcoreCommandJournal();
  ASSERT_EQ(journal.size(), 2u);
  EXPECT_EQ(journal[1].name, L"SETVAR");
}

TEST_F(CommandCall, ArgumentsRunOutThenThePromptIsCancelled) {
  // No script and no user in this host: nobody answers the remaining prompts.
  EXPECT_EQ(zvedCommandS(ZV_TYPE_TEXT, L"PROBE", ZV_TYPE_TEXT, L"1,1", ZV_TYPE_END), ZV_CANCEL);
  // The point came from the list, so the count is the first prompt that nobody answers.
  EXPECT_EQ(probe.intCode, ZV_CANCEL);
}

// The list answers only the point. The four typed lines then serve the count, the real, the
// keyword and the last point, so the first prompt the user sees is the count.
TEST_F(CommandCall, ArgumentsRunOutThenTheUserAnswers) {
  ListedInput user;
  user.type(L"4").type(L"2.5").type(L"r").type(L"");
  EXPECT_EQ(zvedCommandS(ZV_TYPE_TEXT, L"PROBE", ZV_TYPE_TEXT, L"1,1", ZV_TYPE_END), ZV_NORMAL);
  EXPECT_EQ(probe.count, 4);
  EXPECT_STREQ(probe.keyword, L"Rectangular");
  EXPECT_EQ(user.prompts.front(), L"Enter a count: ");
}

// The same call is made twice. With CMDECHO at 0 the command line must stay completely empty; with
// 1 it shows the command name and each prompt followed by its response.
TEST_F(CommandCall, CmdechoOffHidesPromptsAndResponses) {
  ShareZVSysVar::setCMDECHO(0);
  zvedCommandS(ZV_TYPE_TEXT, L"PROBE", ZV_TYPE_TEXT, L"1,1", ZV_TYPE_TEXT, L"2", ZV_TYPE_TEXT, L"1",
               ZV_TYPE_TEXT, L"R", ZV_TYPE_TEXT, L"", ZV_TYPE_END);
  EXPECT_EQ(probe.afterCode, ZV_NONE);
  EXPECT_EQ(commandLine(), L"");

  ShareZVSysVar::setCMDECHO(1);
  zvedCommandS(ZV_TYPE_TEXT, L"PROBE", ZV_TYPE_TEXT, L"1,1", ZV_TYPE_TEXT, L"2", ZV_TYPE_TEXT, L"1",
               ZV_TYPE_TEXT, L"R", ZV_TYPE_TEXT, L"", ZV_TYPE_END);
  EXPECT_TRUE(commandLineShows(L"Command: PROBE\n"));
  EXPECT_TRUE(commandLineShows(L"Specify a point: 1,1\n"));
  EXPECT_TRUE(commandLineShows(L"Enter a count: 2\n"));
}

// "x,y" is no point. CMDECHO hides the ordinary echo but not the reason for a failure.
TEST_F(CommandCall, RefusalIsShownEvenWithCmdechoOff) {
  ShareZVSysVar::setCMDECHO(0);
  EXPECT_EQ(zvedCommandS(ZV_TYPE_TEXT, L"PROBE", ZV_TYPE_TEXT, L"x,y", ZV_TYPE_END), ZV_ERROR);
  EXPECT_TRUE(commandLineShows(L"Invalid point."));
}

// A list has to start with the text of a command name, and 4711 is not an accepted type code. Both
// lists are refused before any command runs. A list with nothing but the end mark is valid and
// does nothing.
TEST_F(CommandCall, BadArgumentListIsRefused) {
  EXPECT_EQ(zvedCommandS(ZV_TYPE_SHORT, 3, ZV_TYPE_END), ZV_ERROR);
  EXPECT_EQ(zvedCommandS(4711, 3, ZV_TYPE_END), ZV_ERROR);
  EXPECT_EQ(probe.runs, 0);
  EXPECT_EQ(zvedCommandS(ZV_TYPE_END), ZV_NORMAL);
}

// A selection set passed by address reaches the prompt that reads raw events.
ZvInputEvent selectionEvent;
// Reads the event itself and not a converted value, so the test can check its kind and origin as
// well as the two words of the set.
void selectionCommand() {
  ZvInputRequest request;
  request.prompt = L"Select objects: ";
  selectionEvent = zvcoreReadInput(request);
}

// The name is two arbitrary words, since nothing here looks up the set. Both words must arrive
// unchanged, and the origin must say that the event came from the argument list and not from a
// user.
TEST_F(CommandCall, SelectionSetNameIsPassedAsItsTwoWords) {
  ASSERT_EQ(stack().addCommand(L"PROBE_GROUP", L"TAKESET", L"TAKESET", 0, selectionCommand),
            ZV_NORMAL);
  zv_name set = {0x1234, 0x5678};
  EXPECT_EQ(zvedCommandS(ZV_TYPE_TEXT, L"TAKESET", ZV_TYPE_SELSET, set, ZV_TYPE_END), ZV_NORMAL);
  EXPECT_EQ(selectionEvent.kind, ZvInputEvent::SelectionSet);
  EXPECT_EQ(selectionEvent.origin, ZvInputEvent::Argument);
  EXPECT_EQ(selectionEvent.set[0], 0x1234);
  EXPECT_EQ(selectionEvent.set[1], 0x5678);
}

// A command that itself calls zvedCommandS: the inner command takes the inner list.
void outerCommand() {
  // The inner call runs while the outer list still holds its point. The point prompt after it must
  // find that point untouched.
  double point[3];
  zvedCommandS(ZV_TYPE_TEXT, L"SETVAR", ZV_TYPE_TEXT, L"LUPREC", ZV_TYPE_TEXT, L"2", ZV_TYPE_END);
  probe.pointCode = zvedGetPoint(nullptr, L"Outer point: ", point);
}

// SETVAR comes first in the journal although OUTER started first, so the entries follow the order
// in which commands end. OUTER's entry holds only "3,3" and none of the inner arguments.
TEST_F(CommandCall, NestedCallsTakeTheirOwnArguments) {
  ASSERT_EQ(stack().addCommand(L"PROBE_GROUP", L"OUTER", L"OUTER", 0, outerCommand), ZV_NORMAL);
  EXPECT_EQ(zvedCommandS(ZV_TYPE_TEXT, L"OUTER", ZV_TYPE_TEXT, L"3,3", ZV_TYPE_END), ZV_NORMAL);
  EXPECT_EQ(ShareZVSysVar::getLUPREC(), 2);
  EXPECT_EQ(probe.pointCode, ZV_NORMAL);
  const std::vector<ZvCommandRun> journal = zvcoreCommandJournal();
  ASSERT_EQ(journal.size(), 2u);
  EXPECT_EQ(journal[0].name, L"SETVAR");
  EXPECT_EQ(journal[1].name, L"OUTER");
  EXPECT_EQ(journal[1].arguments, std::vector<std::wstring>{L"3,3"});
}

// A command of another library that reads raw responses and judges them itself.
ZvInputEvent afterRefusal;
// A false from zvcoreRefuseResponse means that the response cannot be asked for again, as with an
// argument of zvedCommandS. Only then does the command read once more, to record what a read after
// the refusal gives. The response "3" is accepted and skips both calls.
void judgingCommand() {
  ZvInputRequest request;
  request.prompt = L"Enter rows: ";
  const ZvInputEvent response = zvcoreReadInput(request);
  if (response.text != L"3" && !zvcoreRefuseResponse(response, L"Rows must be 3.")) {
    afterRefusal = zvcoreReadInput(request);
  }
}

// "4" is refused, so the SETVAR part of the list must not run and OSMODE keeps its starting value
// of 37. The last call shows that the refusal does not carry over into the next zvedCommandS.
TEST_F(CommandCall, RawResponseRefusedByTheCommandEndsIt) {
  ASSERT_EQ(stack().addCommand(L"PROBE_GROUP", L"JUDGE", L"JUDGE", 0, judgingCommand), ZV_NORMAL);
  EXPECT_EQ(zvedCommandS(ZV_TYPE_TEXT, L"JUDGE", ZV_TYPE_TEXT, L"4", ZV_TYPE_TEXT, L"SETVAR",
                         ZV_TYPE_TEXT, L"OSMODE", ZV_TYPE_TEXT, L"0", ZV_TYPE_END),
            ZV_ERROR);
  EXPECT_EQ(afterRefusal.kind, ZvInputEvent::Escape) << "nothing is read after the refusal";
  EXPECT_EQ(ShareZVSysVar::getOSMODE(), 37) << "the arguments left were dropped";
  EXPECT_TRUE(commandLineShows(L"Rows must be 3."));
  EXPECT_EQ(zvedCommandS(ZV_TYPE_TEXT, L"JUDGE", ZV_TYPE_TEXT, L"3", ZV_TYPE_END), ZV_NORMAL);
}

}  // namespace
