// zvcad.exe from the outside, from the build folder with its start-up modules: the demo
// drawing and script, a drawing argument that cannot be read, and commands that refuse
// what cannot be done while the drawing stays as it was. Saved drawings are read back.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include "app_process.h"
#include "zvdb.h"
#include "zvtest/png_file.h"

namespace {

struct SavedDrawing {
  bool read = false;
  size_t entities = 0;
  size_t layers = 0;
};

SavedDrawing readSaved(const std::wstring& path) {
  std::unique_ptr<ZvDbDatabase> database;
  ZvDbDxfReport report;
  SavedDrawing saved;
  if (zvdbReadDxf(path.c_str(), database, report) != ZvDb::kOk) return saved;
  saved.read = true;
  saved.entities = database->entityIds().size();
  saved.layers = database->layerIds().size();
  return saved;
}

class DrawingRun : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = folder_.file(L"saved.dxf"); }

  // Runs the script from the build folder, where ZvArray.plg is listed to start.
  std::string run(const std::wstring& drawing, const std::string& lines) {
    const std::wstring script = folder_.file(L"test.scr");
    writeFile(script, lines);
    return runToEnd(binFolder(), drawing + L" --script \"" + script + L"\" --save \"" + saved_ + L"\" --exit");
  }

  TempFolder folder_{L"zvcad_drawing"};
  std::wstring saved_;
};

constexpr size_t kDemoEntities = 9;

TEST_F(DrawingRun, DemoScriptMakesArraysFromTheDemoDrawing) {
  const std::wstring picture = folder_.file(L"demo.png");
  const std::string log = runToEnd(binFolder(), L"\"" + sourceFile(L"examples/demo.dxf") + L"\" --script \"" +
                                                    sourceFile(L"examples/demo.scr") + L"\" --screenshot \"" +
                                                    picture + L"\" --save \"" + saved_ + L"\" --exit");
  EXPECT_NE(log.find("Opened "), std::string::npos) << log;
  EXPECT_EQ(log.find("Unknown command"), std::string::npos) << log;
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
  writeFile(bad, "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\n0\n 10\nabc\n 20\n0\n  0\nENDSEC\n  0\nEOF\n");
  const std::string log = run(L"\"" + bad + L"\"", "LINE\n0,0\n3,4\n\n");
  EXPECT_NE(log.find("bad.dxf cannot be opened: line 10"), std::string::npos) << log;
  const SavedDrawing saved = readSaved(saved_);
  ASSERT_TRUE(saved.read);
  EXPECT_EQ(saved.entities, 1u) << "the empty drawing and the one line drawn in it";
  EXPECT_EQ(saved.layers, 1u);
}

TEST_F(DrawingRun, OpenedDrawingIsSavedUnderItsOwnName) {
  const std::wstring copy = folder_.file(L"plan.dxf");
  ASSERT_TRUE(CopyFileW(sourceFile(L"examples/demo.dxf").c_str(), copy.c_str(), FALSE));
  const std::string log = run(L"", "OPEN\n" + std::string(copy.begin(), copy.end() - 4) + "\nPOINT\n1,1\nSAVE\n\n");
  EXPECT_NE(log.find("Enter file name <" + std::string(copy.begin(), copy.end()) + ">: \n"), std::string::npos)
      << log;
  EXPECT_EQ(readSaved(copy).entities, kDemoEntities + 1);
}

// Each script ends with the drawing in a known state: what a refusal left alone stays.
struct RefusalCase {
  const char* label;
  const char* script;
  const char* message;
  size_t entities;  // in the saved drawing, the demo's 9 to start with
};

const RefusalCase kRefusals[] = {
    {"three points on a line make no arc", "ARC\n0,0\n1,1\n2,2\n",
     "The three points lie on one line; no arc was made.", kDemoEntities},
    {"a zero radius is asked again", "CIRCLE\n30,30\n0\n1\n", "The value must not be zero.", kDemoEntities + 1},
    {"erasing on a locked layer", "ERASE\nW 6,4 8,6\n\n", "1 object(s) on a locked layer.", kDemoEntities},
    {"an unlocked layer's objects are erased", "LAYER\nU\nFixtures\n\nERASE\nW 6,4 8,6\n\n", "1 found",
     kDemoEntities - 1},
    {"a layer that does not exist", "LAYER\nS\nNoSuchLayer\n\nPOINT\n1,1\n",
     "Cannot find layer \"NoSuchLayer\".", kDemoEntities + 1},
    {"a name the layer table cannot hold", "LAYER\nM\nbad<name\n\n", "\"bad<name\" is not a usable layer name.",
     kDemoEntities},
    {"text without text", "TEXT\n1,1\n\n\n", "No text given; nothing was made.", kDemoEntities},
    {"LINE's Undo takes back the last segment", "LINE\n0,0\n1,0\n1,1\nU\n\n", "Specify next point or [Close/Undo]: U",
     kDemoEntities + 1},
    {"UNDO of the last command", "CIRCLE\n30,30\n1\nUNDO\n", "Undone: CIRCLE", kDemoEntities},
    {"REDO after UNDO", "POINT\n1,1\nUNDO\nREDO\n", "Redone: POINT", kDemoEntities + 1},
    {"nothing left to undo (the first UNDO takes back SETVAR)", "UNDO\nUNDO\n", "Nothing to undo.",
     kDemoEntities},
    {"OPEN of a missing drawing keeps this one", "POINT\n1,1\nOPEN\nnosuch\n", "nosuch.dxf cannot be opened",
     kDemoEntities + 1},
    {"SAVE into a missing folder", "SAVE\nZ:\\no\\such\\folder\\x.dxf\n", "The drawing was not saved", kDemoEntities},
};

TEST_F(DrawingRun, RefusalsLeaveTheDrawingAsItWas) {
  for (const RefusalCase& refusal : kRefusals) {
    SCOPED_TRACE(refusal.label);
    DeleteFileW(saved_.c_str());
    const std::string log = run(L"\"" + sourceFile(L"examples/demo.dxf") + L"\"",
                                std::string("SETVAR\nOSMODE\n0\n") + refusal.script);
    EXPECT_NE(log.find(refusal.message), std::string::npos) << log;
    const SavedDrawing saved = readSaved(saved_);
    ASSERT_TRUE(saved.read) << log;
    EXPECT_EQ(saved.entities, refusal.entities) << log;
  }
}

}  // namespace
