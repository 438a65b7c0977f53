// zvcad.exe from the outside, from the build folder with its start-up modules: the demo
// drawing and script, a drawing argument that cannot be read, and commands that refuse
// what cannot be done while the drawing stays as it was. Saved drawings are read back.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>
#include "app_process.h"
#include "zvdb.h"
#include "zvtest/png_file.h"

namespace {

// Runs the program on a drawing with a script of command lines, has it save the result, and checks
// both the log and the saved file. The file is read back inside the test process through the
// drawing library, either as a summary of counts and header values or as polyline shapes. Tables
// of cases feed most of the scripts, with one process run per row. The later tests start from a
// file that can only be read in part and follow when saving over it asks first.
struct SavedDrawing {
  bool read = false;
  size_t entities = 0;
  size_t layers = 0;
  ZvGePoint2d limmin, limmax;
  // Neither 0 nor 1, so a value that was never read cannot pass for a saved one.
  short limcheck = -1;
  double snapang = -1;  // radians
};

// A missing or unreadable file returns with read false and zero counts. Tests that compare
// entities without looking at read still fail then, since they expect at least one.
SavedDrawing readSaved(const std::wstring& path) {
  std::unique_ptr<ZvDbDatabase> database;
  ZvDbDxfReport report;
  SavedDrawing saved;
  if (zvdbReadDxf(path.c_str(), database, report) != ZvDb::kOk) return saved;
  saved.read = true;
  // These reads come before the database is moved into the services below; afterwards this pointer
  // is null.
  saved.entities = database->entityIds().size();
  saved.layers = database->layerIds().size();
  saved.limmin = database->limmin();
  saved.limmax = database->limmax();
  // LIMCHECK and SNAPANG are read as the system variables read them: from the working drawing.
  ZvDbHostApplicationServices* services = zvdbHostApplicationServices();
  // Keeps the drawing that was current so that it can be put back; the two header calls take no
  // database and see whichever one is current.
  std::unique_ptr<ZvDbDatabase> previous = services->replaceWorkingDatabase(std::move(database));
  saved.limcheck = zvdbHeaderShort(ZvDb::HeaderShort::kLimcheck);
  saved.snapang = zvdbHeaderReal(ZvDb::HeaderReal::kSnapang);
  // Must run before returning, or later header reads in this process would still see the file's
  // drawing.
  services->replaceWorkingDatabase(std::move(previous));
  return saved;
}

// Each test has a folder of its own here, because folder_ is an ordinary member and gtest builds a
// new fixture object per test. saved_ is where run() has the program write its result.
class DrawingRun : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = folder_.file(L"saved.dxf"); }

  // Runs the script from the build folder, where ZvArray.plg is listed to start.
  std::string run(const std::wstring& drawing, const std::string& lines) {
    const std::wstring script = folder_.file(L"test.scr");
    writeFile(script, lines);
    // The drawing argument arrives already quoted, or empty for a start without a file. Every run
    // through here also saves to saved_, whatever the script itself saved.
    return runToEnd(binFolder(),
                    drawing + L" --script \"" + script + L"\" --save \"" + saved_ + L"\" --exit");
  }

  TempFolder folder_{L"zvcad_drawing"};
  std::wstring saved_;
};

constexpr size_t kDemoEntities = 9;

TEST_F(DrawingRun, DemoScriptMakesArraysFromTheDemoDrawing) {
  const std::wstring picture = folder_.file(L"demo.png");
  const std::string log =
      runToEnd(binFolder(), L"\"" + sourceFile(L"examples/demo.dxf") + L"\" --script \"" +
                                sourceFile(L"examples/demo.scr") + L"\" --screenshot \"" + picture +
                                L"\" --save \"" + saved_ + L"\" --exit");
  EXPECT_NE(log.find("Opened "), std::string::npos) << log;
  EXPECT_EQ(log.find("Unknown command"), std::string::npos) << log;
  // Catches a refusal by any command of the demo script, as the program's messages for things it
  // cannot do contain this word.
  EXPECT_EQ(log.find("cannot"), std::string::npos) << log;
  // 2 rows by 3 columns of the circle, 6 turned copies of the triangle: 5 + 5 more.
  const SavedDrawing saved = readSaved(saved_);
  ASSERT_TRUE(saved.read);
  EXPECT_EQ(saved.entities, kDemoEntities + 10);
  const zvtest::Image image = zvtest::readPng(picture);
  EXPECT_GE(image.width(), 640);
  EXPECT_GE(image.height(), 480);
}

TEST_F(DrawingRun, DrawingThatCannotBeReadLeavesAnEmptyDrawing) {
  // Line 10 holds the value of group 10, which is no number.
  const std::wstring bad = folder_.file(L"bad.dxf");
  writeFile(
      bad,
      "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\n0\n 10\nabc\n 20\n0\n  0\nENDSEC\n  0\nEOF\n");
  // The empty line at the end finishes LINE after its one segment.
  const std::string log = run(L"\"" + bad + L"\"", "LINE\n0,0\n3,4\n\n");
  EXPECT_NE(log.find("bad.dxf cannot be opened: line 10"), std::string::npos) << log;
  const SavedDrawing saved = readSaved(saved_);
  ASSERT_TRUE(saved.read);
  EXPECT_EQ(saved.entities, 1u) << "the empty drawing and the one line drawn in it";
  EXPECT_EQ(saved.layers, 1u);
}

// The error quotes the 100 000-character layer name cut short, so the command line
// stays readable.
TEST_F(DrawingRun, AHugeValueInTheErrorIsCutShort) {
  const std::wstring bad = folder_.file(L"huge.dxf");
  writeFile(bad, "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\n<" + std::string(100000, 'x') +
                     "\n 10\n0\n 20\n0\n 11\n1\n 21\n1\n  0\nENDSEC\n  0\nEOF\n");
  const std::string log = run(L"\"" + bad + L"\"", "");
  EXPECT_NE(log.find("huge.dxf cannot be opened: line 8: \"<" + std::string(39, 'x') +
                     "...\" (100001 characters) is not a usable layer name"),
            std::string::npos)
      << log.substr(0, 2000);
  // Bounds the whole log, so the long name may not turn up uncut anywhere else either.
  EXPECT_LT(log.size(), 2000u);
}

TEST_F(DrawingRun, OpenedDrawingIsSavedUnderItsOwnName) {
  const std::wstring copy = folder_.file(L"plan.dxf");
  ASSERT_TRUE(CopyFileW(sourceFile(L"examples/demo.dxf").c_str(), copy.c_str(), FALSE));
  // The last four characters, .dxf, are cut from the name given to OPEN, which has to add them.
  // The empty line after SAVE accepts the offered name, which must be the full one.
  const std::string log =
      run(L"", "OPEN\n" + std::string(copy.begin(), copy.end() - 4) + "\nPOINT\n1,1\nSAVE\n\n");
  EXPECT_NE(log.find("Enter file name <" + std::string(copy.begin(), copy.end()) + ">: \n"),
            std::string::npos)
      << log;
  EXPECT_EQ(log.find("Overwrite it?"), std::string::npos)
      << "a drawing read whole is saved without asking: " << log;
  // Reads the copy, not saved_, because the SAVE in the script is what is being tested.
  EXPECT_EQ(readSaved(copy).entities, kDemoEntities + 1);
}

// Each script ends with the drawing in a known state: what a refusal left alone stays.
struct RefusalCase {
  const char* label;
  const char* script;
  const char* message;
  // Compared exactly, so an object that a refused command made or erased by mistake shows up.
  size_t entities;  // in the saved drawing, the demo's 9 to start with
};

// Rows that go on after the refusal show that the prompt or the session is still usable: CIRCLE
// refuses 0, takes 1 and ends at 9 + 1. LINE with three points makes two segments and U takes one
// back, again 9 + 1. The two ERASE rows use the same window; the object counted as locked in the
// first is the one erased in the second, leaving 8.
const RefusalCase kRefusals[] = {
    {"three points on a line make no arc", "ARC\n0,0\n1,1\n2,2\n",
     "The three points lie on one line; no arc was made.", kDemoEntities},
    {"a zero radius is asked again", "CIRCLE\n30,30\n0\n1\n", "The value must not be zero.",
     kDemoEntities + 1},
    {"erasing on a locked layer", "ERASE\nW 6,4 8,6\n\n", "1 object(s) on a locked layer.",
     kDemoEntities},
    {"an unlocked layer's objects are erased", "LAYER\nU\nFixtures\n\nERASE\nW 6,4 8,6\n\n",
     "1 found", kDemoEntities - 1},
    {"a layer that does not exist", "LAYER\nS\nNoSuchLayer\n\nPOINT\n1,1\n",
     "Cannot find layer \"NoSuchLayer\".", kDemoEntities + 1},
    {"a name the layer table cannot hold", "LAYER\nM\nbad<name\n\n",
     "\"bad<name\" is not a usable layer name.", kDemoEntities},
    {"text without text", "TEXT\n1,1\n\n\n", "No text given; nothing was made.", kDemoEntities},
    {"LINE's Undo takes back the last segment", "LINE\n0,0\n1,0\n1,1\nU\n\n",
     "Specify next point or [Close/Undo]: U", kDemoEntities + 1},
    {"UNDO of the last command", "CIRCLE\n30,30\n1\nUNDO\n", "Undone: CIRCLE", kDemoEntities},
    {"REDO after UNDO", "POINT\n1,1\nUNDO\nREDO\n", "Redone: POINT", kDemoEntities + 1},
    {"nothing left to undo (the first UNDO takes back SETVAR)", "UNDO\nUNDO\n", "Nothing to undo.",
     kDemoEntities},
    {"OPEN of a missing drawing keeps this one", "POINT\n1,1\nOPEN\nnosuch\n",
     "nosuch.dxf cannot be opened", kDemoEntities + 1},
    {"SAVE into a missing folder", "SAVE\nZ:\\no\\such\\folder\\x.dxf\n",
     "The drawing was not saved", kDemoEntities},
};

TEST_F(DrawingRun, RefusalsLeaveTheDrawingAsItWas) {
  for (const RefusalCase& refusal : kRefusals) {
    SCOPED_TRACE(refusal.label);
    // Without this, a run that saved nothing would be judged by the file of the row before.
    DeleteFileW(saved_.c_str());
    // The SETVAR put in front of each script is a command that UNDO can take back. The row that
    // runs out of things to undo relies on it: its first UNDO takes back SETVAR, its second finds
    // nothing.
    const std::string log = run(L"\"" + sourceFile(L"examples/demo.dxf") + L"\"",
                                std::string("SETVAR\nOSMODE\n0\n") + refusal.script);
    EXPECT_NE(log.find(refusal.message), std::string::npos) << log;
    const SavedDrawing saved = readSaved(saved_);
    // Leaves the whole test, not just this row, when there is no saved drawing to compare.
    ASSERT_TRUE(saved.read) << log;
    EXPECT_EQ(saved.entities, refusal.entities) << log;
  }
}

// LIMITS on the demo drawing (limits 0,0 to 40,30, LIMCHECK 0): both corners change
// together or not at all, ON and OFF switch the check that point prompts make, and the
// saved header carries what was set.
struct LimitsCase {
  const char* label;
  const char* script;
  const char* shown;  // on the command line
  // The limits expected in the saved file, which for a refused or undone LIMITS are the demo's
  // own.
  ZvGePoint2d limmin, limmax;
  short limcheck;
  // Tells whether a point was let in: with the check on, 100,100 is refused and 1,1 taken, giving
  // 9 + 1 and not 9 + 2.
  size_t entities;
};

// clang-format off
const LimitsCase kLimitsCases[] = {
    {"two corners", "LIMITS\n-10,-5\n100,80\n",
     "Specify lower left corner or [ON/OFF] <0.0000,0.0000>: -10,-5\nSpecify upper right corner <40.0000,30.0000>: "
     "100,80\n",
     {-10, -5}, {100, 80}, 0, kDemoEntities},
    {"Enter keeps the lower left corner", "LIMITS\n\n50,45\n", "<40.0000,30.0000>: 50,45", {0, 0}, {50, 45}, 0,
     kDemoEntities},
    {"Enter keeps the upper right corner", "LIMITS\n-1,-2\n\n", "<40.0000,30.0000>: \n", {-1, -2}, {40, 30}, 0,
     kDemoEntities},
    {"ON refuses a point outside", "LIMITS\nON\nPOINT\n100,100\n1,1\n", "**Outside limits", {0, 0}, {40, 30}, 1,
     kDemoEntities + 1},
    {"OFF lets it in again", "LIMITS\nON\nLIMITS\nOFF\nPOINT\n100,100\n", "Command: POINT", {0, 0}, {40, 30}, 0,
     kDemoEntities + 1},
    {"new limits may lie outside the old ones while the check is on",
     "LIMITS\nON\nLIMITS\n-100,-100\n200,200\nPOINT\n150,150\n", "Command: POINT", {-100, -100}, {200, 200}, 1,
     kDemoEntities + 1},
    {"an upper right corner below the lower left one", "LIMITS\n10,10\n5,20\n",
     "The upper right corner must lie above and to the right of the lower left one; the limits stay.", {0, 0},
     {40, 30}, 0, kDemoEntities},
    {"a corner with the same x", "LIMITS\n10,10\n10,20\n", "the limits stay.", {0, 0}, {40, 30}, 0,
     kDemoEntities},
    {"UNDO takes the limits back", "LIMITS\n1,1\n2,2\nUNDO\n", "Undone: LIMITS", {0, 0}, {40, 30}, 0,
     kDemoEntities},
    {"a script that ends at the second corner keeps them", "LIMITS\n1,1\n", "Specify upper right corner", {0, 0},
     {40, 30}, 0, kDemoEntities},
};
// clang-format on

TEST_F(DrawingRun, LimitsAreSetTogetherSwitchTheCheckAndAreSaved) {
  // Each row is a fresh process on the demo drawing, so a LIMCHECK switched on by one row does not
  // reach the next.
  for (const LimitsCase& c : kLimitsCases) {
    SCOPED_TRACE(c.label);
    DeleteFileW(saved_.c_str());
    const std::string log = run(L"\"" + sourceFile(L"examples/demo.dxf") + L"\"",
                                std::string("SETVAR\nOSMODE\n0\n") + c.script);
    // The shown text often includes the answer typed after the prompt, which ties the default in
    // angle brackets to the right corner.
    EXPECT_NE(log.find(c.shown), std::string::npos) << log;
    const SavedDrawing saved = readSaved(saved_);
    ASSERT_TRUE(saved.read) << log;
    EXPECT_EQ(saved.limmin, c.limmin) << log;
    EXPECT_EQ(saved.limmax, c.limmax) << log;
    EXPECT_EQ(saved.limcheck, c.limcheck) << log;
    EXPECT_EQ(saved.entities, c.entities) << log;
  }
}

// The limits a drawing was saved with are the ones it opens with.
TEST_F(DrawingRun, SavedLimitsAreReadBackOnOpening) {
  run(L"\"" + sourceFile(L"examples/demo.dxf") + L"\"", "LIMITS\n-2.5,-1\n60,45.25\nLIMITS\nON\n");
  const std::wstring reopened = folder_.file(L"limits.dxf");
  // The second run saves to saved_ as well, so the file to reopen is moved out of its way first.
  ASSERT_TRUE(MoveFileExW(saved_.c_str(), reopened.c_str(), MOVEFILE_REPLACE_EXISTING));
  // Enter at both corners and at LIMCHECK changes nothing; the defaults the prompts offer are the
  // values read from the file.
  const std::string log = run(L"\"" + reopened + L"\"", "LIMITS\n\n\nSETVAR\nLIMCHECK\n\n");
  EXPECT_NE(log.find("Specify lower left corner or [ON/OFF] <-2.5000,-1.0000>: \n"
                     "Specify upper right corner <60.0000,45.2500>: \n"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("Enter new value for LIMCHECK <1>: "), std::string::npos) << log;
}

// The snap angle is the drawing's: a drawing opens with its own, -ARRAY lays rows and
// columns along it, and the one SETVAR gives is the one saved.
TEST_F(DrawingRun, SnapAngleIsReadFromAndSavedWithTheDrawing) {
  const std::wstring turned = folder_.file(L"snap30.dxf");
  // The file gives the angle in degrees, as the SETVAR prompt does, while the header value read
  // back is in radians: 45 typed is compared with pi / 4.
  writeFile(turned,
            "  0\nSECTION\n  2\nHEADER\n  9\n$SNAPANG\n 50\n30\n  0\nENDSEC\n"
            "  0\nSECTION\n  2\nENTITIES\n  0\nPOINT\n  8\n0\n 10\n0\n 20\n0\n  0\nENDSEC\n"
            "  0\nEOF\n");
  // The order matters: -ARRAY runs while the angle is still the file's 30, and 45 is set only
  // afterwards. One row and two columns need a single distance, the last 2 of the array's answers.
  const std::string log = run(L"\"" + turned + L"\"",
                              "SETVAR\nOSMODE\n0\nSETVAR\nSNAPANG\n\n"
                              "-ARRAY\nALL\n\nR\n1\n2\n2\nSETVAR\nSNAPANG\n45\n");
  EXPECT_NE(log.find("Enter new value for SNAPANG <30>: \n"), std::string::npos) << log;
  const SavedDrawing saved = readSaved(saved_);
  ASSERT_TRUE(saved.read) << log;
  EXPECT_DOUBLE_EQ(saved.snapang, std::numbers::pi / 4);
  ASSERT_EQ(saved.entities, 2u) << log;
  // The copy two units along 30 degrees from the point at the origin.
  std::unique_ptr<ZvDbDatabase> database;
  ZvDbDxfReport report;
  ASSERT_EQ(zvdbReadDxf(saved_.c_str(), database, report), ZvDb::kOk);
  ZvDbPoint* copy = nullptr;
  // The copy was added after the original, so it is the last entity. Its expected place is (2 cos
  // 30, 2 sin 30), about (1.732, 1).
  ASSERT_EQ(zvdbOpenObject(copy, database->entityIds().back(), ZvDb::kForRead), ZvDb::kOk);
  EXPECT_NEAR(copy->position().x, 2 * std::cos(std::numbers::pi / 6), 1e-9);
  EXPECT_NEAR(copy->position().y, 2 * std::sin(std::numbers::pi / 6), 1e-9);
  copy->close();
}

// -ARRAY of a polyline with arcs: every copy keeps the bulges, its vertices where the
// array puts them, worked out here.
struct PolylineShape {
  std::vector<ZvGePoint3d> vertices;
  std::vector<double> bulges;
};

// Three different bulges with mixed signs, so that a swapped, dropped or mirrored one cannot go
// unnoticed.
const PolylineShape kBulged{{{10, 0, 0}, {14, 0, 0}, {14, 3, 0}}, {0.5, -1.0, 0.25}};

// Turns anticlockwise about the origin by an angle in radians; z stays. A quarter turn takes (10,
// 0) to (0, 10).
ZvGePoint3d turned(const ZvGePoint3d& p, double angle) {
  return {p.x * std::cos(angle) - p.y * std::sin(angle),
          p.x * std::sin(angle) + p.y * std::cos(angle), p.z};
}

PolylineShape moved(const PolylineShape& shape, double dx, double dy) {
  PolylineShape result = shape;
  for (ZvGePoint3d& vertex : result.vertices) vertex = {vertex.x + dx, vertex.y + dy, vertex.z};
  return result;
}

PolylineShape turnedAboutOrigin(const PolylineShape& shape, double angle) {
  PolylineShape result = shape;
  for (ZvGePoint3d& vertex : result.vertices) vertex = turned(vertex, angle);
  return result;
}

// Entities that do not open as a polyline are passed over. A file that cannot be read gives an
// empty list, which fails the caller's size check.
std::vector<PolylineShape> savedPolylines(const std::wstring& path) {
  std::unique_ptr<ZvDbDatabase> database;
  ZvDbDxfReport report;
  std::vector<PolylineShape> found;
  if (zvdbReadDxf(path.c_str(), database, report) != ZvDb::kOk) return found;
  for (const ZvDbObjectId& id : database->entityIds()) {
    ZvDbPolyline* polyline = nullptr;
    if (zvdbOpenObject(polyline, id, ZvDb::kForRead) != ZvDb::kOk) continue;
    found.push_back({polyline->vertices(), polyline->bulges()});
    polyline->close();
  }
  return found;
}

// Vertices are compared in order and in x and y only, within 1e-9 to allow for rounding in the
// turns. Bulges are left to the caller, which can then report them separately.
bool sameVertices(const PolylineShape& a, const PolylineShape& b) {
  if (a.vertices.size() != b.vertices.size()) return false;
  for (size_t i = 0; i < a.vertices.size(); ++i) {
    if (std::hypot(a.vertices[i].x - b.vertices[i].x, a.vertices[i].y - b.vertices[i].y) > 1e-9)
      return false;
  }
  return true;
}

struct BulgedArrayCase {
  const char* label;
  const char* arguments;              // after the selection
  std::vector<PolylineShape> copies;  // the original among them
};

TEST_F(DrawingRun, ArrayCopiesOfAPolylineKeepItsBulges) {
  const std::wstring drawing = folder_.file(L"bulged.dxf");
  // The input is built with the library in this process and written out, so the program gets
  // exactly the vertices and bulges used for the expected shapes.
  ZvDbDatabase source;
  ASSERT_EQ(
      source.appendEntity(std::make_unique<ZvDbPolyline>(kBulged.vertices, kBulged.bulges, true)),
      ZvDb::kOk);
  std::wstring error;
  ASSERT_EQ(zvdbWriteDxf(source, drawing.c_str(), error), ZvDb::kOk);

  // Over a full turn five items stand 360 / 5 = 72 degrees apart, since a sixth would fall on the
  // first. Over half a turn both ends are filled, so three items stand 180 / 2 = 90 degrees apart.
  const double fifth = 2 * std::numbers::pi / 5, quarter = std::numbers::pi / 2;
  std::vector<PolylineShape> rotated, unrotated;
  for (int item = 0; item < 5; ++item) rotated.push_back(turnedAboutOrigin(kBulged, item * fifth));
  // Unrotated copies move so that the first vertex, the reference point, travels the circle.
  for (int item = 0; item < 3; ++item) {
    // For item 1 the first vertex goes from (10, 0) to (0, 10), so the whole shape shifts by (-10,
    // 10) without turning.
    const ZvGePoint3d first = turned(kBulged.vertices[0], item * quarter);
    unrotated.push_back(
        moved(kBulged, first.x - kBulged.vertices[0].x, first.y - kBulged.vertices[0].y));
  }
  // In the first row the two empty answers accept the offered angle and rotation. In the
  // rectangular row 20 is the row distance, along y, and 30 the column distance, along x.
  const BulgedArrayCase cases[] = {
      {"polar, five items over a full turn, rotated", "P\n0,0\n5\n\n\n", rotated},
      {"polar, three items over half a turn, not rotated", "P\n0,0\n3\n180\nN\n", unrotated},
      {"rectangular, two rows 20 apart and two columns 30 apart",
       "R\n2\n2\n20\n30\n",
       {kBulged, moved(kBulged, 30, 0), moved(kBulged, 0, 20), moved(kBulged, 30, 20)}},
  };
  for (const BulgedArrayCase& c : cases) {
    SCOPED_TRACE(c.label);
    DeleteFileW(saved_.c_str());
    const std::string log = run(L"\"" + drawing + L"\"",
                                std::string("SETVAR\nOSMODE\n0\n-ARRAY\nALL\n\n") + c.arguments);
    const std::vector<PolylineShape> saved = savedPolylines(saved_);
    // The expected shapes all differ, so equal counts and a match for each one below leave no
    // extra or doubled copy.
    ASSERT_EQ(saved.size(), c.copies.size()) << log;
    for (const PolylineShape& copy : c.copies) {
      const auto match = std::find_if(saved.begin(), saved.end(), [&](const PolylineShape& found) {
        return sameVertices(found, copy);
      });
      ASSERT_NE(match, saved.end()) << "no copy with its first vertex at " << copy.vertices[0].x
                                    << "," << copy.vertices[0].y << "\n"
                                    << log;
      // Exact comparison: moving and turning leave a bulge unchanged, so there is no rounding to
      // allow for.
      EXPECT_EQ(match->bulges, kBulged.bulges);
    }
  }
}

// A drawing with two entities the drawing cannot hold and a line it keeps.
const char kPartlyReadDrawing[] =
    "  0\nSECTION\n  2\nENTITIES\n  0\nSPLINE\n  8\n0\n  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 11\n5\n "
    "21\n5\n"
    "  0\nSPLINE\n  8\n0\n  0\nENDSEC\n  0\nEOF\n";
// Starts with a blank because the file's name comes before it in the log. Counting this text
// counts how often the question was put.
const char kOverwriteQuestion[] =
    " loses what was left out of it on opening. Overwrite it? [Yes/No] <No>: ";

class PartlyReadDrawing : public DrawingRun {
 protected:
  // The base SetUp has to run too, as it sets the saved_ path that run() uses.
  void SetUp() override {
    DrawingRun::SetUp();
    plan_ = folder_.file(L"plan.dxf");
    writeFile(plan_, kPartlyReadDrawing);
  }
  std::string runOnPlan(const std::string& lines) { return run(L"\"" + plan_ + L"\"", lines); }
  // A save would drop the two SPLINE entries, so the text can only still be equal if the file was
  // left alone.
  bool planUntouched() const { return readFile(plan_) == kPartlyReadDrawing; }
  std::string planName() const { return std::string(plan_.begin(), plan_.end()); }
  size_t count(const std::string& log, const std::string& text) const {
    size_t found = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++found;
    return found;
  }

  std::wstring plan_;
};

TEST_F(PartlyReadDrawing, WhatIsLeftOutIsNamedOnceOnOpening) {
  const std::string log = runOnPlan("");
  EXPECT_EQ(count(log, "Left out: SPLINE"), 1u) << log;
  EXPECT_NE(log.find("Left out: SPLINE, a kind of entity this drawing does not hold (2 times, the "
                     "first on line 5)."),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("plan.dxf: 1 objects."), std::string::npos) << log;
}

struct OverwriteCase {
  const char* label;
  const char* script;
  // How many times the question must appear; an answer that is neither yes nor no makes it 2.
  size_t questions;
  bool overwritten;
};

// The empty line after SAVE accepts the offered name, the partly read file itself; the next line
// answers the question.
const OverwriteCase kOverwriteCases[] = {
    {"No keeps the file", "SAVE\n\nN\n", 1, false},
    {"Enter keeps the file", "SAVE\n\n\n", 1, false},
    {"an answer that is no option is asked again", "SAVE\n\nmaybe\nno\n", 2, false},
    {"Yes overwrites it", "SAVE\n\nY\n", 1, true},
    {"a save under another name does not ask", "SAVE\nother\n", 0, false},
};

TEST_F(PartlyReadDrawing, SaveOverItsFileAsksFirst) {
  for (const OverwriteCase& c : kOverwriteCases) {
    SCOPED_TRACE(c.label);
    // The row that answers Y replaces the file, so each row starts by writing it again.
    writeFile(plan_, kPartlyReadDrawing);
    // The --save that run() adds goes to saved_, a different file, and so adds no question to the
    // count.
    const std::string log = runOnPlan(c.script);
    EXPECT_EQ(count(log, kOverwriteQuestion), c.questions) << log;
    EXPECT_EQ(planUntouched(), !c.overwritten) << log;
    if (c.questions > 0 && !c.overwritten) {
      EXPECT_NE(log.find("The drawing was not saved; " + planName() + " stays as it was."),
                std::string::npos)
          << log;
    }
    if (c.overwritten) {
      // Only the line is left; the splines are gone, as the question warned.
      EXPECT_EQ(readSaved(plan_).entities, 1u);
    }
  }
}

// The question belongs to the file the drawing came from, not to the drawing's name.
TEST_F(PartlyReadDrawing, SavingElsewhereFirstStillAsksForTheSourceAndOnceOverwrittenNoMore) {
  // Here the file is named in full after a save under another name, and the question must still
  // come. Answering N keeps the file whole for the second run.
  const std::string elsewhere = runOnPlan("SAVE\nother\nSAVE\n" + planName() + "\nN\n");
  EXPECT_EQ(count(elsewhere, kOverwriteQuestion), 1u) << elsewhere;
  EXPECT_TRUE(planUntouched()) << elsewhere;
  // Once Y has replaced the file nothing more can be lost, so the second SAVE goes through unasked
  // and the file holds the line and the new point.
  const std::string twice = runOnPlan("SAVE\n\nY\nPOINT\n1,1\nSAVE\n\n");
  EXPECT_EQ(count(twice, kOverwriteQuestion), 1u) << twice;
  EXPECT_EQ(readSaved(plan_).entities, 2u) << twice;
}

// A session that ends by itself has nobody to answer: the file stays.
TEST_F(PartlyReadDrawing, SaveOptionOverItsFileInASessionThatExitsKeepsIt) {
  // Calls runToEnd directly because run() would save to saved_, not over the opened file. The
  // question is still put once, with no script to answer it.
  const std::string log =
      runToEnd(binFolder(), L"\"" + plan_ + L"\" --save \"" + plan_ + L"\" --exit");
  EXPECT_EQ(count(log, kOverwriteQuestion), 1u) << log;
  EXPECT_TRUE(planUntouched()) << log;
}

}  // namespace
