// A real host for the command builder: a fresh drawing, the array engine loaded, a window
// that owns the warnings, a probe of the host while the builder runs, and the drawing's
// entities read back as shapes to compare with positions the tests compute themselves.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "array_settings.h"
#include "zvcore_journal.h"
#include "zvcore_variables.h"
#include "zvdb.h"

namespace buildertest {

constexpr double kPi = 3.14159265358979323846;

// What the builder switches around a command, read at one moment.
struct HostState {
  int osmode = 0;
  double snapAngle = 0.0;
  int documentWork = 0;  // depth of the document manager's bracketing pair
  int waitCursors = 0;   // the application's wait-cursor count
};
HostState hostState();

// One change of OSMODE or SNAPANG as its reactor is told of it.
struct VariableChange {
  double value = 0.0;
  size_t commandsRun = 0;  // journal entries when it changed
  HostState state;
};

// While watching: every change of OSMODE and SNAPANG, and the host's state at every
// prompt that a running command shows (the prompts are echoed while CMDECHO is 1).
class CommandProbe : public ZvRxVariableReactor {
 public:
  void watch();
  void stop();
  void onValueChanged(const ZvRxVariable* variable,
                      const ZvRxVariableChangedEventArgs* args) override;

  std::vector<VariableChange> osmodeChanges;
  std::vector<VariableChange> snapAngleChanges;
  std::vector<HostState> duringCommand;

 private:
  static void onCommandLineText(const wchar_t* text);
};

// An entity reduced to what an array changes: its kind, its defining points, its size.
struct Shape {
  std::wstring kind;
  std::vector<ZvGePoint3d> points;
  double radius = 0.0;
};
using Motion = std::function<ZvGePoint3d(const ZvGePoint3d&)>;
Shape moved(const Shape& shape, const Motion& motion);
// Shapes matched one to one in any order, points within tolerance; failures name them.
void expectSameShapes(std::vector<Shape> actual, const std::vector<Shape>& expected,
                      double tolerance = 1e-9);

// The test's own geometry: a counter-clockwise turn about a centre, and a shift.
ZvGePoint3d turned(const ZvGePoint3d& point, const ZvGePoint3d& center, double radians);
ZvGePoint3d shifted(const ZvGePoint3d& point, double dx, double dy);
// The original and its three copies turned a quarter further each about the centre.
std::vector<Shape> fullTurnOfFour(const Shape& original, const ZvGePoint3d& center);

// The document bracket and the wait cursor one deeper than before, at some moment.
void expectInsideBracket(const HostState& moment, const HostState& before);
// OSMODE, the document bracket and the wait cursor as they were before.
void expectRestored(const HostState& before);

// The journal's text for a selection set given as an argument.
std::wstring selectionResponse(const long long set[2]);
// A string of ZvArrayRes.dll, read here without the module's code, its %d filled in order.
std::wstring resourceText(UINT id, const std::vector<int>& numbers = {});

// Names the tests of a table after its rows' name fields.
struct RowName {
  template <class Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
    return info.param.name;
  }
};

class CommandBuilderTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  ZvDbObjectId addLine(const ZvGePoint3d& start, const ZvGePoint3d& end);
  ZvDbObjectId addCircle(const ZvGePoint3d& center, double radius);
  // The record's selection: every entity ("_X"), or only the given ones.
  void selectAll();
  void select(const std::vector<ZvDbObjectId>& entities);

  // Run on this (the UI) thread while script answers boxes on the driver's thread; with
  // no script a box that appears fails the test instead of hanging it.
  int runArrayCommand(const std::function<void()>& script = {});
  int checkTooManyObjects(const std::function<void()>& script = {});

  // The drawing now, and only the entities given.
  static std::vector<Shape> drawingShapes();
  static std::vector<Shape> shapesOf(const std::vector<ZvDbObjectId>& entities);
  // A polar array of four rotated items on a full turn about the centre.
  void takeFullTurnOfFour(const ZvGePoint3d& center);
  // The journal holds one successful _.-ARRAY whose responses were the record's
  // selection, the empty response that ends it, and then these.
  void expectOnlyArrayCommand(const std::vector<std::wstring>& afterSelection) const;
  // At every prompt of the one command: snaps off, the document bracket and the wait
  // cursor one deeper than before; OSMODE switched off before the command and back after
  // it; afterwards everything as before.
  void expectSwitchedAroundCommand(const HostState& before) const;

  zvarray::ArraySettings settings{};
  CommandProbe probe;
  HWND owner = nullptr;

 private:
  int runWithDriver(const std::function<void()>& script, const std::function<int()>& call);
};

}  // namespace buildertest
