// Prompts as the user answers them: points typed and picked, relative points, limits,
// keywords, distances and angles by points, and the raw input-device read.
#include <cmath>
#include "host_fixture.h"
#include "zvcore_input.h"
#include "zvcore_variables.h"

namespace {

using Prompts = HostTest;
// Each test queues responses in a ListedInput, calls one of the prompt functions, and compares
// both the returned status and the value written. A refused response makes the same call ask
// again, so one call can use up several queued responses, and the recorded prompts show how often
// it asked. Flags and keywords passed to zvedInitGet serve the next request only, which is why it
// is repeated before each request that needs them. Responses are taken strictly in order, so
// adding or removing one shifts what the later calls in that test receive.
const double kPi = 3.14159265358979323846;

TEST_F(Prompts, PointsTypedRelativeAndPicked) {
  ListedInput user;
  user.type(L"2,3").type(L"@1,-1").pick(7, 8).type(L"1,2,3");
  double point[3];
  ASSERT_EQ(zvedGetPoint(nullptr, L"P: ", point), ZV_NORMAL);
  // The @ makes the offsets relative to the point just answered: 2,3 plus 1,-1 gives 3,2.
  ASSERT_EQ(zvedGetPoint(nullptr, L"P: ", point), ZV_NORMAL);
  EXPECT_EQ(point[0], 3);
  EXPECT_EQ(point[1], 2);
  // The same array is the base corner going in and the answer coming out.
  ASSERT_EQ(zvedGetCorner(point, L"C: ", point), ZV_NORMAL);
  EXPECT_EQ(point[0], 7);
  ASSERT_EQ(zvedGetPoint(nullptr, L"P: ", point), ZV_NORMAL);
  EXPECT_EQ(point[2], 3);
}

TEST_F(Prompts, BadPointIsAskedAgainAndEmptyOrEscapeEnd) {
  ListedInput user;
  user.type(L"1,").type(L"a,b").type(L"1,2,3,4").type(L"5,5").type(L"").escape();
  double point[3];
  EXPECT_EQ(zvedGetPoint(nullptr, L"P: ", point), ZV_NORMAL);
  EXPECT_EQ(point[0], 5);
  // The first call refuses three responses, a missing coordinate, letters and four coordinates, so
  // 5,5 answers its fourth prompt.
  EXPECT_EQ(user.prompts.size(), 4u);
  EXPECT_EQ(zvedGetPoint(nullptr, L"P: ", point), ZV_NONE);
  EXPECT_EQ(zvedGetPoint(nullptr, L"P: ", point), ZV_CANCEL);
  EXPECT_EQ(point[0], 5) << "a point that was not given leaves the output alone";
}

TEST_F(Prompts, NoNullRefusesTheEmptyResponse) {
  ListedInput user;
  user.type(L"").rightClick().type(L"1,1");
  // With this flag an empty line and a right click are both refused as empty, so 1,1 is reached at
  // the third prompt.
  zvedInitGet(ZV_INIT_NONULL, nullptr);
  double point[3];
  EXPECT_EQ(zvedGetPoint(nullptr, L"P: ", point), ZV_NORMAL);
  EXPECT_EQ(user.prompts.size(), 3u);
  user.type(L"");
  EXPECT_EQ(zvedGetPoint(nullptr, L"P: ", point), ZV_NONE) << "the condition held for one call";
}

TEST_F(Prompts, LimitsApplyWhileLimcheckIsOn) {
  ShareZVSysVar::setLIMCHECK(1);
  ListedInput user;
  // With checking on, x 12.5 is refused while 12,9 is accepted; 13,1 is kept for the second call,
  // which lifts the check for itself.
  user.type(L"12.5,1").type(L"12,9").type(L"13,1");
  double point[3];
  EXPECT_EQ(zvedGetPoint(nullptr, L"P: ", point), ZV_NORMAL);
  EXPECT_EQ(point[0], 12);
  EXPECT_TRUE(commandLineShows(L"**Outside limits"));
  zvedInitGet(ZV_INIT_NOLIM, nullptr);
  EXPECT_EQ(zvedGetPoint(nullptr, L"P: ", point), ZV_NORMAL);
  EXPECT_EQ(point[0], 13);
}

TEST_F(Prompts, KeywordsByAbbreviationWithOrWithoutUnderscore) {
  ListedInput user;
  user.type(L"b").type(L"_Ba").type(L"bx").type(L"2,2");
  wchar_t keyword[133];
  double point[3];
  zvedInitGet(0, L"Base");
  EXPECT_EQ(zvedGetPoint(nullptr, L"Specify center point of array or [Base]: ", point), ZV_KEYWORD);
  // The point call can only report that a keyword was given; its full spelling has to be fetched
  // separately.
  zvedGetInput(keyword);
  EXPECT_STREQ(keyword, L"Base");
  zvedInitGet(0, L"Base");
  // A leading underscore is skipped before matching, so _Ba still abbreviates Base.
  EXPECT_EQ(zvedGetPoint(nullptr, L"P: ", point), ZV_KEYWORD);
  zvedInitGet(0, L"Base");
  EXPECT_EQ(zvedGetPoint(nullptr, L"P: ", point), ZV_NORMAL)
      << "bx is no abbreviation, asked again";
}

TEST_F(Prompts, KeywordAbbreviationNeedsItsCapitals) {
  ListedInput user;
  user.type(L"y").type(L"ye").type(L"yes");
  wchar_t keyword[133];
  // The capitals set the shortest abbreviation: y is too short for YEs, ye is enough, and the
  // result carries the spelling of the list. The queued yes is never asked for, hence two prompts.
  zvedInitGet(0, L"YEs No");
  EXPECT_EQ(zvedGetKword(L"K: ", keyword), ZV_NORMAL);
  EXPECT_STREQ(keyword, L"YEs");
  EXPECT_EQ(user.prompts.size(), 2u);
}

TEST_F(Prompts, DistanceTypedOrByPoints) {
  ListedInput user;
  user.type(L"2.5").type(L"3,4").type(L"1,1").type(L"4,5").type(L"-1").type(L"0").type(L"1");
  const double origin[3] = {0, 0, 0};
  double distance;
  ASSERT_EQ(zvedGetDist(nullptr, L"D: ", &distance), ZV_NORMAL);
  EXPECT_EQ(distance, 2.5);
  // A point answers a distance request too: from the origin to 3,4 is the square root of 9 + 16,
  // which is 5.
  ASSERT_EQ(zvedGetDist(origin, L"D: ", &distance), ZV_NORMAL);
  EXPECT_EQ(distance, 5);
  // Without a base the first point only starts the measurement, so this call takes two responses:
  // 1,1 to 4,5 spans 3 by 4, again 5.
  ASSERT_EQ(zvedGetDist(nullptr, L"D: ", &distance), ZV_NORMAL);
  EXPECT_EQ(distance, 5) << "two points when there is no base point";
  EXPECT_EQ(user.prompts.back(), L"Specify second point: ");
  // The two flags refuse -1 and 0 in turn, leaving 1 as the answer.
  zvedInitGet(ZV_INIT_NONEG | ZV_INIT_NOZERO, nullptr);
  ASSERT_EQ(zvedGetDist(nullptr, L"D: ", &distance), ZV_NORMAL);
  EXPECT_EQ(distance, 1);
}

// One typed angle under a given base direction and turning sense; an angdir of 1 means clockwise.
// The expected value ignores both settings, because a typed angle is already in the user's terms.
struct AngleCase {
  double angbase;
  short angdir;
  const wchar_t* typed;
  double expected;  // the user's angle, radians
};

// Results are folded into one turn from zero: -90 becomes 270 degrees, or 3π/2, and 360 becomes 0.
// Suffixes override the degrees, so 100g is a quarter turn and 0.5r is taken as it stands.
TEST_F(Prompts, AnglesComeBackInTheUsersConvention) {
  const AngleCase cases[] = {
      {0, 0, L"90", kPi / 2},   {0, 0, L"-90", 3 * kPi / 2}, {0, 0, L"360", 0},
      {0.5, 0, L"30", kPi / 6}, {0.5, 1, L"30", kPi / 6},    {0, 0, L"0.5r", 0.5},
      {0, 0, L"100g", kPi / 2},
  };
  for (const AngleCase& c : cases) {
    zvcoreResetHost();
    ShareZVSysVar::setANGBASE(c.angbase);
    ShareZVSysVar::setANGDIR(c.angdir);
    ListedInput user;
    user.type(c.typed);
    // No expected result is negative, so an output left unwritten would fail the comparison.
    double angle = -1;
    ASSERT_EQ(zvedGetAngle(nullptr, L"A: ", &angle), ZV_NORMAL) << c.typed;
    EXPECT_NEAR(angle, c.expected, 1e-12) << c.typed;
  }
}

TEST_F(Prompts, AngleByPointSeenFromTheBase) {
  ShareZVSysVar::setANGBASE(kPi / 2);
  ShareZVSysVar::setANGDIR(1);
  ListedInput user;
  // The picked direction is 0 in world terms; measured clockwise from π/2 it is π/2 - 0.
  // Counterclockwise it would be 3π/2, so the test tells the two senses apart.
  user.pick(1, 0);
  const double base[3] = {0, 0, 0};
  double angle;
  ASSERT_EQ(getRawAngle(base, L"A: ", &angle), ZV_NORMAL);
  // East is a quarter turn clockwise from a base pointing north.
  EXPECT_NEAR(angle, kPi / 2, 1e-12);
}

struct DeviceCase {
  const char* label;
  ZvInputEvent event;
  int result;
  int kind;
  short key;
};

ZvInputEvent line(const std::wstring& text) {
  ZvInputEvent event;
  event.text = text;
  return event;
}

ZvInputEvent of(ZvInputEvent::Kind kind) {
  ZvInputEvent event;
  event.kind = kind;
  return event;
}

TEST_F(Prompts, InputDevicesGiveOneEvent) {
  ZvInputEvent pick = of(ZvInputEvent::Point);
  pick.point[0] = 4;
  ZvInputEvent key = of(ZvInputEvent::Key);
  key.text = L"x";
  const DeviceCase cases[] = {
      {"enter", line(L""), ZV_NORMAL, ZV_INPUT_KEY, 13},
      {"line", line(L"no"), ZV_NORMAL, ZV_INPUT_KEY, L'n'},
      {"key", key, ZV_NORMAL, ZV_INPUT_KEY, L'x'},
      {"pick", pick, ZV_NORMAL, ZV_INPUT_PICK, 0},
      {"right click", of(ZvInputEvent::RightClick), ZV_NORMAL, ZV_INPUT_RIGHT_CLICK, 0},
      {"escape", of(ZvInputEvent::Escape), ZV_CANCEL, 0, 0},
  };
  for (const DeviceCase& c : cases) {
    zvcoreResetHost();
    struct One : ZvInputSource {
      ZvInputEvent event;
      // Starts as the opposite of what is expected, so the later check passes only if the read
      // really asked for a single key.
      ZvInputRequest::Mode mode = ZvInputRequest::WholeLine;
      bool given = false;
      // Once its event is handed over the source reports itself empty, so a second read could not
      // get the same event again.
      bool available() const override { return !given; }
      ZvInputEvent next(const ZvInputRequest& request) override {
        given = true;
        mode = request.mode;
        return event;
      }
    } source;
    source.event = c.event;
    zvcoreSetInteractiveSource(&source);
    int kind = 0;
    resbuf value{};
    EXPECT_EQ(zvediReadInputDevices(24, &kind, &value), c.result) << c.label;
    EXPECT_EQ(source.mode, ZvInputRequest::SingleKey) << c.label;
    EXPECT_EQ(kind, c.kind) << c.label;
    if (c.kind == ZV_INPUT_KEY) {
      EXPECT_EQ(value.value.shortValue, c.key) << c.label;
    }
    if (c.kind == ZV_INPUT_PICK) {
      EXPECT_EQ(value.value.point[0], 4) << c.label;
    }
    // The source is a local of this loop pass and must be unregistered before it goes out of
    // scope, or the host would keep a dangling pointer.
    zvcoreSetInteractiveSource(nullptr);
  }
}

TEST_F(Prompts, PromptAfterZvedPromptAnswersOnTheSameLine) {
  ListedInput user;
  user.type(L"");
  zvedPrompt(L"Accept the array? ");
  int kind;
  resbuf value{};
  zvediReadInputDevices(24, &kind, &value);
  zvedPrompt(L"\r\n");
  // The empty response adds no line break of its own; the single break comes from the \r\n printed
  // afterwards, recorded as \n.
  EXPECT_EQ(commandLine(), L"Accept the array? \n");
}

TEST_F(Prompts, IntegerAndRealRefusals) {
  ListedInput user;
  // For the integer, 1.5 has a fraction and 40000 exceeds the 16-bit maximum of 32767, so -3 is
  // taken. For the real, 1e3x has a trailing letter, so -2.5e1 gives -25.
  user.type(L"1.5").type(L"40000").type(L"-3").type(L"1e3x").type(L"-2.5e1");
  int count;
  double real;
  ASSERT_EQ(zvedGetInt(L"I: ", &count), ZV_NORMAL);
  EXPECT_EQ(count, -3);
  ASSERT_EQ(zvedGetReal(L"R: ", &real), ZV_NORMAL);
  EXPECT_EQ(real, -25);
}

TEST_F(Prompts, StringKeepsSpacesAndRefusesOverlongText) {
  ListedInput user;
  user.type(L"a b c").type(L"far too long").type(L"ok");
  wchar_t text[8];
  // The size counts the terminator, leaving room for seven characters: "a b c" has five, while
  // "far too long" has twelve and is refused rather than cut.
  ASSERT_EQ(zvedGetString(L"S: ", text, 8), ZV_NORMAL);
  EXPECT_STREQ(text, L"a b c");
  ASSERT_EQ(zvedGetString(L"S: ", text, 8), ZV_NORMAL);
  EXPECT_STREQ(text, L"ok");
}

}  // namespace
