// The command builder's host, probe and shapes.
#include "builder_fixture.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

#include "afx_app.h"
#include "array_command_builder.h"
#include "too_many_objects_check.h"
#include "zvcore_documents.h"
#include "zvcore_host.h"
#include "zvcore_rx.h"
#include "zvcore_selection.h"
#include "zvtest/driver.h"
#include "zvtest/test_folder.h"

namespace buildertest {

namespace {

// The listener that watch() installs receives only the text, with no context argument, so its
// callback finds the watching probe through this pointer. It is null outside watch() and stop(),
// and one probe can watch at a time.
CommandProbe* watchingProbe = nullptr;

// Looked up on each call because SetUp replaces the working database; a reference kept across
// tests would outlive its drawing.
ZvDbDatabase& drawing() { return *zvdbHostApplicationServices()->workingDatabase(); }

ZvRxVariable* variable(const wchar_t* name) {
  return ZvRxVariablesDictionary::get()->getVariable(name);
}

// Knows lines and circles only. Another kind records a failure and yields an empty shape, so the
// test goes on and the comparison fails as well.
Shape shapeOf(const ZvDbEntity& entity) {
  if (entity.isKindOf(ZvDbLine::desc())) {
    const auto& line = static_cast<const ZvDbLine&>(entity);
    return {L"line", {line.startPoint(), line.endPoint()}, 0.0};
  }
  if (entity.isKindOf(ZvDbCircle::desc())) {
    const auto& circle = static_cast<const ZvDbCircle&>(entity);
    return {L"circle", {circle.center()}, circle.radius()};
  }
  ADD_FAILURE() << "unexpected kind of entity";
  return {};
}

std::string describe(const Shape& shape) {
  std::ostringstream text;
  // With 17 significant digits two different doubles never print alike, so a mismatch just above a
  // tolerance of 1e-9 stays visible in the message.
  text.precision(17);
  text << (shape.kind == L"line" ? "line" : "circle");
  for (const ZvGePoint3d& p : shape.points) text << " (" << p.x << ", " << p.y << ")";
  if (shape.radius != 0.0) text << " r " << shape.radius;
  return text.str();
}

// Points are compared in their stored order, so a line with its ends swapped is a different shape.
// A difference equal to the tolerance still passes.
bool sameShape(const Shape& a, const Shape& b, double tolerance) {
  if (a.kind != b.kind || a.points.size() != b.points.size()) return false;
  if (std::fabs(a.radius - b.radius) > tolerance) return false;
  for (size_t i = 0; i < a.points.size(); ++i) {
    if (std::fabs(a.points[i].x - b.points[i].x) > tolerance ||
        std::fabs(a.points[i].y - b.points[i].y) > tolerance ||
        std::fabs(a.points[i].z - b.points[i].z) > tolerance)
      return false;
  }
  return true;
}

}  // namespace

HostState hostState() {
  return {ShareZVSysVar::getOSMODE(), ShareZVSysVar::getSNAPANG(),
          zvDocManagerPtr()->documentWorkDepth(), AfxGetApp()->GetWaitCursorCount()};
}

// The pointer is set before the listener is installed, so the first text already finds its probe.
// Each call needs a matching stop(), because the variables and the listener refer to this probe
// until then.
void CommandProbe::watch() {
  variable(L"OSMODE")->addReactor(this);
  variable(L"SNAPANG")->addReactor(this);
  watchingProbe = this;
  zvcoreSetCommandLineListener(&CommandProbe::onCommandLineText);
}

void CommandProbe::stop() {
  zvcoreSetCommandLineListener(nullptr);
  watchingProbe = nullptr;
  variable(L"OSMODE")->removeReactor(this);
  variable(L"SNAPANG")->removeReactor(this);
}

// Only the two variables registered in watch() report here, so whatever is not OSMODE is taken as
// SNAPANG and read as a real. Registering a third variable needs its own branch.
void CommandProbe::onValueChanged(const ZvRxVariable* changed,
                                  const ZvRxVariableChangedEventArgs* args) {
  const resbuf& value = *args->newValue();
  // runWithDriver clears the journal first, so the count places the change in time: 0 is before
  // the first command was journalled, 1 is after it.
  const size_t commandsRun = zvcoreCommandJournal().size();
  if (changed == variable(L"OSMODE")) {
    const double osmode = value.value.shortValue;
    osmodeChanges.push_back({osmode, commandsRun, hostState()});
  } else {
    snapAngleChanges.push_back({value.value.real, commandsRun, hostState()});
  }
}

// Text shown while no command is active is skipped, so duringCommand holds only moments inside a
// command.
void CommandProbe::onCommandLineText(const wchar_t*) {
  if (watchingProbe && zvcoreCommandActive()) watchingProbe->duringCommand.push_back(hostState());
}

void expectInsideBracket(const HostState& moment, const HostState& before) {
  EXPECT_EQ(moment.documentWork, before.documentWork + 1);
  EXPECT_EQ(moment.waitCursors, before.waitCursors + 1);
}

void expectRestored(const HostState& before) {
  const HostState after = hostState();
  EXPECT_EQ(after.osmode, before.osmode);
  EXPECT_EQ(after.documentWork, before.documentWork);
  EXPECT_EQ(after.waitCursors, before.waitCursors);
}

// Only the points go through the motion; the radius is copied, which suits turns and shifts but
// not scaling.
Shape moved(const Shape& shape, const Motion& motion) {
  Shape result = shape;
  for (ZvGePoint3d& p : result.points) p = motion(p);
  return result;
}

// The list is taken by value because matched shapes are struck from it. The size check does not
// stop the function, so the loops still name the shapes that differ.
void expectSameShapes(std::vector<Shape> actual, const std::vector<Shape>& expected,
                      double tolerance) {
  EXPECT_EQ(actual.size(), expected.size());
  for (const Shape& shape : expected) {
    const auto match = std::find_if(actual.begin(), actual.end(), [&](const Shape& other) {
      return sameShape(other, shape, tolerance);
    });
    if (match == actual.end()) {
      ADD_FAILURE() << "no entity " << describe(shape);
      continue;
    }
    // Each entity can serve one expected shape only: two identical expected circles need two
    // circles in the drawing.
    actual.erase(match);
  }
  for (const Shape& extra : actual) ADD_FAILURE() << "unexpected entity " << describe(extra);
}

// For example, (3, 1) turned by kPi / 2 about (1, 1) has dx 2 and dy 0 and lands on (1, 3), apart
// from rounding; z is kept.
ZvGePoint3d turned(const ZvGePoint3d& point, const ZvGePoint3d& center, double radians) {
  const double dx = point.x - center.x, dy = point.y - center.y;
  return {center.x + dx * std::cos(radians) - dy * std::sin(radians),
          center.y + dx * std::sin(radians) + dy * std::cos(radians), point.z};
}

ZvGePoint3d shifted(const ZvGePoint3d& point, double dx, double dy) {
  return {point.x + dx, point.y + dy, point.z};
}

std::vector<Shape> fullTurnOfFour(const Shape& original, const ZvGePoint3d& center) {
  std::vector<Shape> shapes;
  // k = 0 turns by nothing and gives the original. About (0, 0), a point (2, 0) goes on to (0, 2),
  // (-2, 0) and (0, -2).
  for (int k = 0; k < 4; ++k) {
    const double angle = k * kPi / 2;
    const Motion turn = [&](const ZvGePoint3d& p) { return turned(p, center, angle); };
    shapes.push_back(moved(original, turn));
  }
  return shapes;
}

std::wstring selectionResponse(const long long set[2]) {
  return L"<selection set " + std::to_wstring(set[0]) + L" " + std::to_wstring(set[1]) + L">";
}

std::wstring resourceText(UINT id, const std::vector<int>& numbers) {
  // Loaded once, as data, and kept for the life of the process, since every later call reads from
  // the same handle.
  static HMODULE library =
      LoadLibraryExW((zvtest::applicationFolder() + L"ZvArrayRes.dll").c_str(), nullptr,
                     LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  const wchar_t* resource = nullptr;
  // With a buffer size of 0, LoadStringW stores a pointer to the resource itself and returns its
  // length. That text need not end in a null, so the length must go into the string; a missing id
  // gives an empty string.
  const int size = LoadStringW(library, id, reinterpret_cast<LPWSTR>(&resource), 0);
  std::wstring text(resource ? resource : L"", size > 0 ? size : 0);
  size_t at = 0;
  // The search resumes at the last number written, so "%d of %d" with 2 and 5 becomes "2 of 5".
  // Surplus numbers are ignored and surplus placeholders stay.
  for (int number : numbers) {
    at = text.find(L"%d", at);
    if (at == std::wstring::npos) break;
    text.replace(at, 2, std::to_wstring(number));
  }
  return text;
}

// A failed ASSERT here skips the test body, but TearDown still runs.
void CommandBuilderTest::SetUp() {
  zvcoreResetHost();
  zvdbHostApplicationServices()->replaceWorkingDatabase(std::make_unique<ZvDbDatabase>());
  ASSERT_TRUE(zvrxLoadModule(L"ZvArray.crx", false, false));
  owner = CreateWindowExW(0, L"STATIC", L"Array", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 600,
                          400, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(owner, nullptr);
  settings.frameWindow = owner;
  // The host's defaults, spelled out because the tests depend on them.
  ShareZVSysVar::setOSMODE(37);
  // The probe hears prompts only through this echo; without it duringCommand stays empty and
  // expectSwitchedAroundCommand fails.
  ShareZVSysVar::setCMDECHO(1);
}

// The record's own set is freed first, so whatever the live count still shows was left behind by
// the code under test or by the test itself.
void CommandBuilderTest::TearDown() {
  if (settings.selectionSet[0] != 0 || settings.selectionSet[1] != 0) {
    EXPECT_EQ(zvedSSFree(settings.selectionSet), ZV_NORMAL);
  }
  EXPECT_EQ(zvcoreLiveSelectionSetCount(), 0) << "a selection set leaked";
  zvcoreResetHost();
  DestroyWindow(owner);
}

ZvDbObjectId CommandBuilderTest::addLine(const ZvGePoint3d& start, const ZvGePoint3d& end) {
  ZvDbObjectId id;
  EXPECT_EQ(drawing().appendEntity(std::make_unique<ZvDbLine>(start, end), &id), ZvDb::kOk);
  return id;
}

ZvDbObjectId CommandBuilderTest::addCircle(const ZvGePoint3d& center, double radius) {
  ZvDbObjectId id;
  EXPECT_EQ(drawing().appendEntity(std::make_unique<ZvDbCircle>(center, radius), &id), ZvDb::kOk);
  return id;
}

void CommandBuilderTest::selectAll() {
  ASSERT_EQ(zvedSSGet(L"_X", nullptr, nullptr, nullptr, settings.selectionSet), ZV_NORMAL);
  ASSERT_EQ(zvedSSLength(settings.selectionSet, &settings.selectionCount), ZV_NORMAL);
}

// Call it once per test: a second call adds to the same set, while the count covers only the
// latest list.
void CommandBuilderTest::select(const std::vector<ZvDbObjectId>& entities) {
  for (const ZvDbObjectId& id : entities) {
    zv_name entity = {0, 0};
    ASSERT_EQ(zvdbGetEntityName(entity, id), ZvDb::kOk);
    // An empty set name makes a new set.
    ASSERT_EQ(zvedSSAdd(entity, settings.selectionSet, settings.selectionSet), ZV_NORMAL);
  }
  settings.selectionCount = static_cast<int>(entities.size());
}

// The driver starts before the call because a modal box would block this thread until it is
// answered. The journal is cleared for each run but the probe's lists are not, so a second run in
// one test appends to them.
int CommandBuilderTest::runWithDriver(const std::function<void()>& script,
                                      const std::function<int()>& call) {
  zvcoreClearCommandJournal();
  zvtest::Driver driver;
  driver.start(script ? script : [] {});
  probe.watch();
  const int result = call();
  probe.stop();
  driver.finish();
  return result;
}

int CommandBuilderTest::runArrayCommand(const std::function<void()>& script) {
  // The qualified name reaches the module's function; unqualified, it would find this member.
  return runWithDriver(script, [this] { return zvarray::runArrayCommand(settings); });
}

int CommandBuilderTest::checkTooManyObjects(const std::function<void()>& script) {
  return runWithDriver(script, [this] { return zvarray::checkTooManyObjects(settings); });
}

std::vector<Shape> CommandBuilderTest::drawingShapes() { return shapesOf(drawing().entityIds()); }

std::vector<Shape> CommandBuilderTest::shapesOf(const std::vector<ZvDbObjectId>& entities) {
  std::vector<Shape> shapes;
  for (const ZvDbObjectId& id : entities) {
    ZvDbEntity* entity = nullptr;
    EXPECT_EQ(zvdbOpenObject(entity, id, ZvDb::kForRead), ZvDb::kOk);
    // An entity that fails to open is reported and left out, so the result can be shorter than the
    // list.
    if (!entity) continue;
    shapes.push_back(shapeOf(*entity));
    entity->close();
  }
  return shapes;
}

// Method 0 works from the item count and the angle to fill, so itemAngle is left alone; four items
// on 2 * kPi stand a quarter turn apart.
void CommandBuilderTest::takeFullTurnOfFour(const ZvGePoint3d& center) {
  settings.arrayType = zvarray::kPolarArray;
  settings.centerX = center.x;
  settings.centerY = center.y;
  settings.useDefaultBasePoint = 1;
  settings.polarMethod = 0;
  settings.rotateItems = 1;
  settings.itemCount = 4;
  settings.fillAngle = 2 * kPi;
}

void CommandBuilderTest::expectOnlyArrayCommand(
    const std::vector<std::wstring>& afterSelection) const {
  const std::vector<ZvCommandRun> journal = zvcoreCommandJournal();
  // Stops here on any other count, since the checks below read the first entry.
  ASSERT_EQ(journal.size(), 1u) << "the builder runs exactly one command";
  std::vector<std::wstring> arguments{selectionResponse(settings.selectionSet), L""};
  // The whole list is compared, so a missing, extra or reordered response fails. The record's
  // selection set must still be the one the command was given.
  arguments.insert(arguments.end(), afterSelection.begin(), afterSelection.end());
  EXPECT_EQ(journal[0].name, L"_.-ARRAY");
  EXPECT_EQ(journal[0].arguments, arguments);
  EXPECT_EQ(journal[0].result, ZV_NORMAL);
}

// The state passed in must be read before the run. With OSMODE at 37, the changes expected are to
// 0 with no command journalled and back to 37 with one.
void CommandBuilderTest::expectSwitchedAroundCommand(const HostState& before) const {
  EXPECT_FALSE(probe.duringCommand.empty()) << "the command showed no prompt";
  for (const HostState& during : probe.duringCommand) {
    EXPECT_EQ(during.osmode, 0);
    expectInsideBracket(during, before);
  }
  ASSERT_EQ(probe.osmodeChanges.size(), 2u);
  EXPECT_EQ(probe.osmodeChanges[0].value, 0);
  EXPECT_EQ(probe.osmodeChanges[0].commandsRun, 0u);
  EXPECT_EQ(probe.osmodeChanges[1].value, before.osmode);
  EXPECT_EQ(probe.osmodeChanges[1].commandsRun, 1u);
  expectRestored(before);
}

}  // namespace buildertest
