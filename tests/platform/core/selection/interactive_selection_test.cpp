// "Select objects: " driven by a script: picks, windows, crossings, the typed
// responses, sets handed in by a command call, Escape and an empty response.
#include <cmath>
#include <functional>
#include "selection_fixture.h"
#include "zvcore_commands.h"

namespace {

// A fixed drawing is selected from by scripted responses, and the ids returned by zvedSSGet are
// compared in order. Most behaviour sits in one table whose rows are replayed against the same
// drawing, so a row must not change an entity. Sets are a counted resource: each one obtained is
// freed, and the live count is checked to return to zero. The last test takes the other route,
// passing responses as arguments of a command call and reading the outcome from variables that the
// command fills.
const double kPi = 3.14159265358979323846;

// A line, a circle, an upper half arc, a text, a point, a polyline, one whose first
// segment bulges into an upper half circle, and lines on an off and on a frozen layer,
// well apart from each other.
class InteractiveSelection : public SelectionTest {
 protected:
  void SetUp() override {
    SelectionTest::SetUp();
    line = addLine(0, 0, 2, 0);
    // Radius 1 around 5,5, so picks at 5,6 and 5,4 both lie on the curve.
    circle = add(std::make_unique<ZvDbCircle>(ZvGePoint3d{5, 5, 0}, 1.0));
    arc = add(std::make_unique<ZvDbArc>(ZvGePoint3d{10, 0, 0}, 2.0, 0.0, kPi));
    text = add(std::make_unique<ZvDbText>(ZvGePoint3d{0, 10, 0}, 1.0, L"TEXT"));
    point = add(std::make_unique<ZvDbPoint>(ZvGePoint3d{20, 20, 0}));
    polyline = add(std::make_unique<ZvDbPolyline>(
        std::vector<ZvGePoint3d>{{30, 0, 0}, {32, 2, 0}, {34, 0, 0}}, false));
    // A bulge is the tangent of a quarter of the segment's angle, so -1 is a half circle, turning
    // clockwise. From 60,0 to 62,0 it passes over the top at 61,1, away from its chord on the x
    // axis.
    bulged = add(
        std::make_unique<ZvDbPolyline>(std::vector<ZvGePoint3d>{{60, 0, 0}, {62, 0, 0}, {64, 0, 0}},
                                       std::vector<double>{-1.0, 0.0, 0.0}, false));
    onOffLayer = addLine(40, 0, 42, 0, addLayer(L"OFF", true));
    // This has to stay the last entity added, because the rows using L expect it as the newest
    // one.
    onFrozenLayer = addLine(50, 0, 52, 0, addLayer(L"FROZEN", false, true));
  }

  // Runs a plain request; the set's entities (none when no set) and the result.
  int select(std::vector<ZvDbObjectId>& selected) {
    // Starts as something other than a null name, so the check below proves that a failed
    // selection cleared it.
    zv_name set = {1, 1};
    const int result = zvedSSGet(nullptr, nullptr, nullptr, nullptr, set);
    // The ids are copied out before the set is freed, since they cannot be read from it
    // afterwards.
    selected = entitiesOf(set);
    if (result == ZV_NORMAL) {
      EXPECT_EQ(zvedSSFree(set), ZV_NORMAL);
    } else {
      EXPECT_TRUE(isNullName(set)) << "no set after a selection that made none";
    }
    return result;
  }

 public:
  // The cases below name the entities by member.
  ZvDbObjectId line, circle, arc, text, point, polyline, bulged, onOffLayer, onFrozenLayer;
};

// The kind decides which fields count: text for a typed response, x and y for a pick, none for
// Escape and a right click.
struct Step {
  enum Kind { Type, Pick, Escape, RightClick } kind;
  std::wstring text;
  double x = 0, y = 0;
};
Step typed(const std::wstring& text) { return {Step::Type, text}; }
Step picked(double x, double y) { return {Step::Pick, L"", x, y}; }
const Step kEscape{Step::Escape, L""};
const Step kRightClick{Step::RightClick, L""};

// The expected entities are pointers to members because the table is built before any fixture
// exists; they become real ids only when a row runs.
struct SelectionCase {
  const char* label;
  std::vector<Step> steps;
  int result;
  std::vector<ZvDbObjectId InteractiveSelection::*> expected;
};

// The empty response that closes a selection. It must be defined above the table, because such
// objects are initialised in the order they appear in the file.
const Step kEnd = typed(L"");

// clang-format off
const SelectionCase kCases[] = {
    {"pick on the line", {picked(1, 0.05), kEnd}, ZV_NORMAL, {&InteractiveSelection::line}},
    {"pick on the circle's curve", {picked(5.95, 5), kEnd}, ZV_NORMAL, {&InteractiveSelection::circle}},
    {"pick inside the text's box", {picked(0.5, 10.4), kEnd}, ZV_NORMAL, {&InteractiveSelection::text}},
    {"pick on a polyline's second segment", {picked(33, 1.02), kEnd}, ZV_NORMAL, {&InteractiveSelection::polyline}},
    {"pick on the top of a bulged segment", {picked(61, 1.02), kEnd}, ZV_NORMAL, {&InteractiveSelection::bulged}},
    {"pick on the chord of a bulged segment opens a window", {picked(61, 0.02), picked(61.2, 0.2), kEnd},
     ZV_ERROR, {}},
    {"window around the vertices but not the arc's top", {picked(59, -1), picked(65, 0.5), kEnd}, ZV_ERROR, {}},
    {"window around the arc", {picked(59, -1), picked(65, 1.5), kEnd}, ZV_NORMAL,
     {&InteractiveSelection::bulged}},
    {"crossing over the bulged arc only", {picked(60.35, 0.75), picked(60.25, 0.65), kEnd}, ZV_NORMAL,
     {&InteractiveSelection::bulged}},
    {"typed point picks", {typed(L"20,20.05"), kEnd}, ZV_NORMAL, {&InteractiveSelection::point}},
    {"pick on a line of an off layer opens a window", {picked(41, 0), picked(41.5, 0.5), kEnd}, ZV_ERROR, {}},
    {"window left to right takes what is inside",
     {picked(-1, -1), picked(6.5, 6.5), kEnd}, ZV_NORMAL,
     {&InteractiveSelection::line, &InteractiveSelection::circle}},
    {"window only partly over the line takes nothing", {picked(-1, -1), picked(1, 1), kEnd}, ZV_ERROR, {}},
    {"crossing right to left takes what it touches", {picked(1, 1), picked(-1, -1), kEnd}, ZV_NORMAL,
     {&InteractiveSelection::line}},
    {"crossing over the arc's curve", {picked(10.5, 2.5), picked(9.5, 1.8), kEnd}, ZV_NORMAL,
     {&InteractiveSelection::arc}},
    {"crossing inside the arc's box but off its curve", {picked(12, 2), picked(11.6, 1.6), kEnd}, ZV_ERROR, {}},
    {"W with corners on the line", {typed(L"W -1,-1 3,1"), kEnd}, ZV_NORMAL, {&InteractiveSelection::line}},
    {"C with corners on the line, either way", {typed(L"c 3,1 1,-1"), kEnd}, ZV_NORMAL,
     {&InteractiveSelection::line}},
    {"W asking for its corners", {typed(L"Window"), typed(L"29,-1"), picked(35, 3), kEnd}, ZV_NORMAL,
     {&InteractiveSelection::polyline}},
    {"ALL leaves out the frozen layer only", {typed(L"ALL"), kEnd}, ZV_NORMAL,
     {&InteractiveSelection::line, &InteractiveSelection::circle, &InteractiveSelection::arc,
      &InteractiveSelection::text, &InteractiveSelection::point, &InteractiveSelection::polyline,
      &InteractiveSelection::bulged, &InteractiveSelection::onOffLayer}},
    {"L takes the last entity", {typed(L"l"), kEnd}, ZV_NORMAL, {&InteractiveSelection::onFrozenLayer}},
    {"steps add up in order, twice found once kept",
     {picked(5, 6), picked(1, 0), picked(5, 4), kEnd}, ZV_NORMAL,
     {&InteractiveSelection::circle, &InteractiveSelection::line}},
    {"a right click ends", {picked(1, 0), kRightClick}, ZV_NORMAL, {&InteractiveSelection::line}},
    {"an empty response at once selects nothing", {kEnd}, ZV_ERROR, {}},
    {"Escape cancels what was selected", {picked(1, 0), kEscape}, ZV_CANCEL, {}},
    {"Escape at the opposite corner cancels", {picked(-1, -1), kEscape}, ZV_CANCEL, {}},
    {"a response that is no selection is asked again", {typed(L"bogus"), typed(L"W 1"), picked(1, 0), kEnd},
     ZV_NORMAL, {&InteractiveSelection::line}},
};
// clang-format on

TEST_F(InteractiveSelection, Responses) {
  // The crossing rows depend on close figures. The box from 12,2 to 11.6,1.6 comes no nearer to
  // the arc's centre at 10,0 than about 2.26, beyond its radius of 2, so it misses. The box near
  // 60.3,0.7 has corners about 0.99 and 1.06 from the bulge's centre at 61,0, so the curve of
  // radius 1 runs through it.
  for (const SelectionCase& row : kCases) {
    SCOPED_TRACE(row.label);
    ScriptInput script;
    for (const Step& step : row.steps) {
      switch (step.kind) {
        case Step::Type:
          script.type(step.text);
          break;
        case Step::Pick:
          // A pick that hits nothing becomes the first corner of a box, and the next pick closes
          // it: moving right takes what lies wholly inside, moving left also what is merely
          // touched.
          script.pick(step.x, step.y);
          break;
        case Step::Escape:
          script.escape();
          break;
        case Step::RightClick:
          script.rightClick();
          break;
      }
    }
    std::vector<ZvDbObjectId> selected;
    EXPECT_EQ(select(selected), row.result);
    std::vector<ZvDbObjectId> expected;
    // Turns the member pointer into the id that this fixture's SetUp stored.
    for (auto member : row.expected) expected.push_back(this->*member);
    // The order counts: circle, line, then the circle again must give circle, line, with the
    // repeat dropped and the first position kept.
    EXPECT_EQ(selected, expected);
    EXPECT_EQ(script.left(), 0u) << "every response was taken";
    EXPECT_EQ(zvcoreLiveSelectionSetCount(), 0);
  }
}

TEST_F(InteractiveSelection, PromptsAndCountsOnTheCommandLine) {
  ScriptInput script;
  // The second pick repeats the line and counts as a duplicate. The crossing covers y from 1 to
  // 4.5, so it touches the circle, whose lowest point is 5,4, and the arc, whose top is 10,2, but
  // not the line at y 0.
  script.pick(1, 0).pick(1, 0).type(L"C 4,4.5 12,1").type(L"xyz").type(L"");
  std::vector<ZvDbObjectId> selected;
  ASSERT_EQ(select(selected), ZV_NORMAL);
  EXPECT_EQ(script.prompts.front(), L"Select objects: ");
  // The line breaks on both sides single out the plain count from the one followed by a duplicate
  // note.
  EXPECT_TRUE(commandLineShows(L"\n1 found\n"));
  EXPECT_TRUE(commandLineShows(L"1 found (1 duplicate)"));
  EXPECT_TRUE(commandLineShows(L"2 found"));
  EXPECT_TRUE(commandLineShows(L"*Invalid selection*"));
  EXPECT_EQ(selected, (std::vector<ZvDbObjectId>{line, circle, arc}));
}

TEST_F(InteractiveSelection, PickApertureFollowsTheView) {
  zvcoreSetPickAperture(0.5);
  ScriptInput script;
  // The pick is 0.4 above the line, within the aperture of 0.5 set above.
  script.pick(1, 0.4).type(L"");
  std::vector<ZvDbObjectId> selected;
  ASSERT_EQ(select(selected), ZV_NORMAL);
  EXPECT_EQ(selected, std::vector<ZvDbObjectId>{line});
  zvcoreSetPickAperture(-1);
  EXPECT_EQ(zvcorePickAperture(), 0.5) << "a negative aperture is refused";
  EXPECT_TRUE(commandLineShows(L"pick aperture must be a positive number"));
}

TEST_F(InteractiveSelection, PreviousIsTheLastSelectionMade) {
  ScriptInput script;
  script.type(L"P").type(L"");
  std::vector<ZvDbObjectId> selected;
  EXPECT_EQ(select(selected), ZV_ERROR) << "no previous selection yet";
  zv_name set;
  script.pick(5, 6).pick(1, 0).type(L"");
  ASSERT_EQ(zvedSSGet(nullptr, nullptr, nullptr, nullptr, set), ZV_NORMAL);
  // Freeing the caller's set does not lose the previous selection, which P still recalls below.
  zvedSSFree(set);
  ZvDbEntity* entity = nullptr;
  ASSERT_EQ(zvdbOpenObject(entity, circle, ZvDb::kForWrite), ZvDb::kOk);
  entity->erase();
  // The entity is open for writing and has to be closed before the next selection examines it.
  entity->close();
  script.type(L"P").type(L"");
  ASSERT_EQ(select(selected), ZV_NORMAL);
  EXPECT_EQ(selected, std::vector<ZvDbObjectId>{line}) << "the erased circle is not selected again";
}

// A command of the test that asks for objects and keeps what it got.
int selectionResult = 0;
// A command takes no arguments and returns nothing, so its outcome is left in these variables for
// the test to read; the ids outlive the set.
std::vector<ZvDbObjectId> selectionFound;
void selectingCommand() {
  zv_name set;
  selectionResult = zvedSSGet(nullptr, nullptr, nullptr, nullptr, set);
  selectionFound = entitiesOf(set);
  if (selectionResult == ZV_NORMAL) zvedSSFree(set);
}

ZvEdCommandStack* commandStack() {
  return static_cast<ZvEdCommandStack*>(zvrxSysRegistry()->at(MORV_REGISTERED_COMMANDS));
}

TEST_F(InteractiveSelection, SetsAndResponsesFromACommandCall) {
  ASSERT_EQ(commandStack()->addCommand(L"SELTEST", L"PICKSOME", L"PICKSOME", ZV_CMD_MODAL,
                                       selectingCommand),
            ZV_NORMAL);
  zv_name given, nameOfArc;
  nameOfId(arc, nameOfArc);
  // With no existing set passed in, this makes a new one holding just the arc.
  ASSERT_EQ(zvedSSAdd(nameOfArc, nullptr, given), ZV_NORMAL);
  // Arguments come as pairs of type and value up to the end marker. The set supplies the arc, L
  // adds the newest entity, and the empty text ends the selection.
  EXPECT_EQ(zvedCommandS(ZV_TYPE_TEXT, L"PICKSOME", ZV_TYPE_SELSET, given, ZV_TYPE_TEXT, L"L",
                         ZV_TYPE_TEXT, L"", ZV_TYPE_END),
            ZV_NORMAL);
  EXPECT_EQ(selectionResult, ZV_NORMAL);
  EXPECT_EQ(selectionFound, (std::vector<ZvDbObjectId>{arc, onFrozenLayer}));

  // At the interactive prompt an invalid response is asked again; among call arguments it ends the
  // selection with an error.
  EXPECT_EQ(zvedCommandS(ZV_TYPE_TEXT, L"PICKSOME", ZV_TYPE_TEXT, L"nonsense", ZV_TYPE_END),
            ZV_ERROR)
      << "a refused argument ends the command";
  EXPECT_EQ(selectionResult, ZV_ERROR);
  zvedSSFree(given);
  // The name is still two ordinary numbers but no longer stands for a live set, so the prompt
  // refuses it.
  zv_name freed = {given[0], given[1]};
  EXPECT_EQ(zvedCommandS(ZV_TYPE_TEXT, L"PICKSOME", ZV_TYPE_SELSET, freed, ZV_TYPE_END), ZV_ERROR);
  EXPECT_TRUE(commandLineShows(L"*Invalid selection set*"));
  EXPECT_EQ(zvcoreLiveSelectionSetCount(), 0);
}

}  // namespace
