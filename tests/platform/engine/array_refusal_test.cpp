// Every refusal of -ARRAY ends the command with ZV_ERROR and a message and leaves the
// drawing as it was; objects on locked layers are left out of an array of the others.
#include <string>

#include "array_layout.h"
#include "engine_fixture.h"
#include "polar_spacing.h"
#include "zvcore_commands.h"
#include "zvcore_journal.h"
#include "zvcore_variables.h"

namespace {

class ArrayRefusal : public ArrayEngineTest {
 protected:
  ZvDbObjectId line, circle;
  void SetUp() override {
    ArrayEngineTest::SetUp();
    line = addEntity(std::make_unique<ZvDbLine>(ZvGePoint3d{0, 0, 0}, ZvGePoint3d{1, 0, 0}));
    circle = addEntity(std::make_unique<ZvDbCircle>(ZvGePoint3d{3, 3, 0}, 1));
  }

  // -ARRAY of both objects, or of the ones given, with the responses after the selection.
  int run(std::vector<const wchar_t*> responses, std::vector<ZvDbObjectId> ids = {}) {
    return runArray(ids.empty() ? std::vector<ZvDbObjectId>{line, circle} : ids, responses);
  }
};

struct Refused {
  std::vector<const wchar_t*> responses;
  const wchar_t* message;  // a part of what the command line shows
};

TEST_F(ArrayRefusal, RefusedResponsesEndTheCommandAndMakeNothing) {
  // clang-format off
  const Refused cases[] = {
      {{L"_R", L"0", L"3", L"1", L"1"}, L"from 1 to 32767"},
      {{L"_R", L"2", L"40000", L"1", L"1"}, L"from 1 to 32767"},
      {{L"_R", L"-2", L"3", L"1", L"1"}, L"from 1 to 32767"},
      {{L"_R", L"abc", L"3", L"1", L"1"}, L"from 1 to 32767"},
      {{L"_R", L"2.5", L"3", L"1", L"1"}, L"from 1 to 32767"},
      {{L"_R", L"1", L"1"}, L"One row and one column"},
      {{L"_R", L"2", L"2", L"wide", L"1"}, L"Requires a distance"},
      {{L"_R", L"1", L"2", L"far"}, L"distance"},
      {{L"_Q"}, L"keyword"},
      {{L"_P", L"x,y", L"4", L"", L"_Y"}, L"point"},
      {{L"_P", L"0,0", L"1", L"", L"_Y"}, L"from 2 to 32767"},
      {{L"_P", L"0,0", L"32768", L"", L"_Y"}, L"from 2 to 32767"},
      {{L"_P", L"0,0", L"four", L"", L"_Y"}, L"from 2 to 32767"},
      {{L"_P", L"0,0", L"4", L"abc", L"_Y"}, L"Requires an angle to fill"},
      {{L"_P", L"0,0", L"4", L"0", L"_Y"}, L"must not be zero"},
      {{L"_P", L"0,0", L"4", L"400", L"_Y"}, L"full circle"},
      {{L"_P", L"0,0", L"", L"90", L"120", L"_Y"}, L"only one item"},
      {{L"_P", L"0,0", L"", L"360", L"0", L"_Y"}, L"must not be zero"},
      {{L"_P", L"0,0", L"", L"360", L"0.001", L"_Y"}, L"more than 32767"},
      {{L"_P", L"0,0", L"4", L"", L"_Maybe"}, L"keyword"},
  };
  // clang-format on
  const std::string before = zvdbDxfText(drawing());
  for (const Refused& c : cases) {
    SCOPED_TRACE(testing::Message() << "responses from " << c.responses[0] << " "
                                    << (c.responses.size() > 1 ? c.responses[1] : L"") << " "
                                    << (c.responses.size() > 2 ? c.responses[2] : L""));
    zvcoreResetHost();
    ShareZVSysVar::setOSMODE(0);
    ASSERT_TRUE(zvrxLoadModule(L"ZvArray.crx", true, false));
    EXPECT_EQ(run(c.responses), ZV_ERROR);
    EXPECT_EQ(zvdbDxfText(drawing()), before);
    EXPECT_TRUE(commandLineShows(c.message)) << testing::PrintToString(zvcoreCommandLineText());
    const std::vector<ZvCommandRun> journal = zvcoreCommandJournal();
    ASSERT_EQ(journal.size(), 1u) << "responses left over must not start commands";
    EXPECT_EQ(journal[0].result, ZV_ERROR);
  }
}

// The items count, not the objects: the rule the Array dialog checks before it runs the
// command, so what it lets through is built.
TEST_F(ArrayRefusal, ItemsPastMaxarrayAreRefusedWhateverTheObjectCount) {
  ShareZVSysVar::setMAXARRAY(6);
  const std::string before = zvdbDxfText(drawing());
  EXPECT_EQ(run({L"_R", L"7", L"1", L"1"}), ZV_ERROR);
  EXPECT_EQ(zvdbDxfText(drawing()), before);
  EXPECT_TRUE(commandLineShows(L"7 items, more than MAXARRAY allows (6)"));

  EXPECT_EQ(run({L"_P", L"0,0", L"7", L"", L"_Y"}), ZV_ERROR);
  EXPECT_EQ(zvdbDxfText(drawing()), before);

  // Two objects in 2 x 3 items are 12 objects: exactly at the limit of items.
  EXPECT_EQ(run({L"_R", L"2", L"3", L"1", L"1"}), ZV_NORMAL);
  EXPECT_EQ(drawing().entityIds().size(), 12u);
  EXPECT_EQ(run({L"_P", L"0,0", L"6", L"", L"_Y"}, {line}), ZV_NORMAL);
  EXPECT_EQ(drawing().entityIds().size(), 12u + 5u);
}

TEST_F(ArrayRefusal, PersonIsAskedAgainForACountWithinMaxarray) {
  ShareZVSysVar::setMAXARRAY(5);
  ListedInput user;
  // Selection ends; 2 rows of 3 columns are 6 items, refused; 2 columns are 4, of both
  // objects.
  user.type(L"").type(L"").type(L"2").type(L"3").type(L"2").type(L"1").type(L"1");
  SelectionOf set({line, circle});
  EXPECT_EQ(zvedCommandS(ZV_TYPE_TEXT, L"-ARRAY", ZV_TYPE_SELSET, set.name(), ZV_TYPE_END),
            ZV_NORMAL);
  EXPECT_EQ(user.left(), 0u);
  EXPECT_EQ(drawing().entityIds().size(), 8u);
  EXPECT_TRUE(commandLineShows(L"6 items, more than MAXARRAY allows (5)"));
}

// The range a count refusal names is the range the prompt takes: one past its end is
// refused with that text, and the end itself is taken (the next prompt follows).
TEST_F(ArrayRefusal, CountRefusalsNameTheLargestCountTaken) {
  struct Case {
    const wchar_t* type;
    int fewest;
    const wchar_t* nextPrompt;
  };
  const std::wstring largest = std::to_wstring(zvengine::kMaxArrayCount);
  const std::wstring pastLargest = std::to_wstring(zvengine::kMaxArrayCount + 1);
  for (const Case& c : {Case{L"_R", zvengine::kMinArrayCount, L"number of columns"},
                        Case{L"_P", zvengine::kMinPolarItems, L"angle to fill"}}) {
    SCOPED_TRACE(testing::Message() << c.type);
    zvcoreResetHost();
    ShareZVSysVar::setOSMODE(0);
    ASSERT_TRUE(zvrxLoadModule(L"ZvArray.crx", true, false));
    ListedInput user;
    user.type(L"").type(c.type);
    if (std::wstring(c.type) == L"_P") user.type(L"0,0");
    user.type(pastLargest).type(largest).escape();
    SelectionOf set({line, circle});
    EXPECT_EQ(zvedCommandS(ZV_TYPE_TEXT, L"-ARRAY", ZV_TYPE_SELSET, set.name(), ZV_TYPE_END),
              ZV_CANCEL);
    EXPECT_TRUE(commandLineShows(L"from " + std::to_wstring(c.fewest) + L" to " + largest))
        << testing::PrintToString(commandLine());
    ASSERT_FALSE(user.prompts.empty());
    EXPECT_NE(user.prompts.back().find(c.nextPrompt), std::wstring::npos)
        << testing::PrintToString(user.prompts.back());
  }
}

// 32767 x 32767 items are within the largest MAXARRAY, but not within any memory.
TEST_F(ArrayRefusal, ArrayBeyondMemoryIsRefusedAndLeavesNothing) {
  ShareZVSysVar::setMAXARRAY(2147483647);
  const std::string before = zvdbDxfText(drawing());
  EXPECT_EQ(run({L"_R", L"32767", L"32767", L"1", L"1"}), ZV_ERROR);
  EXPECT_EQ(zvdbDxfText(drawing()), before);
  EXPECT_TRUE(commandLineShows(L"not enough memory for an array of 1073676289 items"));
}

TEST_F(ArrayRefusal, NothingSelectedEndsTheCommand) {
  EXPECT_EQ(zvedCommandS(ZV_TYPE_TEXT, L"_.-ARRAY", ZV_TYPE_TEXT, L"", ZV_TYPE_TEXT, L"_R",
                         ZV_TYPE_TEXT, L"2", ZV_TYPE_END),
            ZV_ERROR);
  EXPECT_TRUE(commandLineShows(L"No objects selected"));
  EXPECT_EQ(drawing().entityIds().size(), 2u);
  ASSERT_EQ(zvcoreCommandJournal().size(), 1u);
}

TEST_F(ArrayRefusal, OnlyLockedObjectsMakeNothing) {
  const ZvDbObjectId locked = addLayer(L"LOCKED", true);
  const ZvDbObjectId kept =
      addEntity(std::make_unique<ZvDbCircle>(ZvGePoint3d{9, 9, 0}, 1), locked);
  const std::string before = zvdbDxfText(drawing());
  EXPECT_EQ(run({L"_R", L"2", L"2", L"1", L"1"}, {kept}), ZV_ERROR);
  EXPECT_EQ(zvdbDxfText(drawing()), before);
  EXPECT_TRUE(commandLineShows(L"1 object(s) on a locked layer left out"));
}

TEST_F(ArrayRefusal, LockedObjectsAreLeftOutOfAnArrayOfTheOthers) {
  const ZvDbObjectId locked = addLayer(L"LOCKED", true);
  const ZvDbObjectId onLocked =
      addEntity(std::make_unique<ZvDbCircle>(ZvGePoint3d{9, 9, 0}, 1), locked);
  const std::vector<ZvDbObjectId> before = drawing().entityIds();
  EXPECT_EQ(run({L"_R", L"1", L"3", L"2"}, {line, onLocked}), ZV_NORMAL);
  const std::vector<ZvDbObjectId> made = entitiesAfter(before);
  ASSERT_EQ(made.size(), 2u);
  for (const ZvDbObjectId& id : made) {
    readEntity<ZvDbEntity>(id, [&](const ZvDbEntity& entity) {
      EXPECT_TRUE(entity.isKindOf(ZvDbLine::desc())) << "only the unlocked line is copied";
      EXPECT_NE(entity.layerId(), locked);
    });
  }
  EXPECT_TRUE(commandLineShows(L"1 object(s) on a locked layer left out"));
}

// Held open for write by someone else, a selected object cannot be read: the whole array is
// refused at once, whatever its type, and the drawing and its undo log stay as they were.
TEST_F(ArrayRefusal, AnObjectOpenForWriteElsewhereRefusesTheWholeArray) {
  const std::string before = zvdbDxfText(drawing());
  const std::vector<ZvDbObjectId> ids = drawing().entityIds();
  ZvDbEntity* held = nullptr;
  ASSERT_EQ(zvdbOpenObject(held, circle, ZvDb::kForWrite), ZvDb::kOk);
  size_t undoRecords = drawing().undoRecordCount();
  const std::vector<std::vector<const wchar_t*>> arrays = {{L"_R", L"2", L"2", L"1", L"1"},
                                                           {L"_P", L"0,0", L"4", L"", L"_Y"}};
  for (const std::vector<const wchar_t*>& responses : arrays) {
    SCOPED_TRACE(testing::Message() << "array type " << responses[0]);
    zvcoreClearCommandJournal();
    EXPECT_EQ(run(responses), ZV_ERROR);
    EXPECT_TRUE(
        commandLineShows(L"1 selected object(s) open for write elsewhere cannot be "
                         L"arrayed; nothing was made."))
        << testing::PrintToString(zvcoreCommandLineText());
    EXPECT_EQ(drawing().entityIds(), ids);
    // Only the mark that opens each command's undo group, and no change after it.
    EXPECT_EQ(drawing().undoRecordCount(), ++undoRecords);
    const std::vector<ZvCommandRun> journal = zvcoreCommandJournal();
    ASSERT_EQ(journal.size(), 1u) << "responses left over must not start commands";
  }
  held->close();
  EXPECT_EQ(zvdbDxfText(drawing()), before);
  // Closed again, the same object is arrayed.
  EXPECT_EQ(run({L"_R", L"2", L"2", L"1", L"1"}), ZV_NORMAL);
  EXPECT_EQ(drawing().entityIds().size(), 8u);
}

TEST_F(ArrayRefusal, EscapeMakesNothing) {
  ListedInput user;
  user.type(L"").type(L"R").type(L"3").type(L"3").escape();
  SelectionOf set({line});
  EXPECT_EQ(zvedCommandS(ZV_TYPE_TEXT, L"-ARRAY", ZV_TYPE_SELSET, set.name(), ZV_TYPE_END),
            ZV_CANCEL);
  EXPECT_EQ(drawing().entityIds().size(), 2u);
}

TEST_F(ArrayRefusal, CopiesBeyondTheNumberRangeUndoTheWholeArray) {
  const ZvDbObjectId distant =
      addEntity(std::make_unique<ZvDbLine>(ZvGePoint3d{1e308, 0, 0}, ZvGePoint3d{1.5e308, 0, 0}));
  const std::string before = zvdbDxfText(drawing());
  // The second copy is 1e308 further along: past the largest double.
  EXPECT_EQ(run({L"_R", L"1", L"3", L"1e308"}, {line, distant}), ZV_ERROR);
  EXPECT_EQ(zvdbDxfText(drawing()), before);
  EXPECT_TRUE(commandLineShows(L"nothing was made"));
}

// An object of the drawing open while a copy fails: the drawing cannot be rolled back then,
// so no copy may have been added before the failure shows.
TEST_F(ArrayRefusal, FailingCopyWhileAnotherObjectIsOpenLeavesNothing) {
  const ZvDbObjectId distant =
      addEntity(std::make_unique<ZvDbLine>(ZvGePoint3d{1e308, 0, 0}, ZvGePoint3d{1.5e308, 0, 0}));
  const std::string before = zvdbDxfText(drawing());
  ZvDbEntity* reader = nullptr;
  ASSERT_EQ(zvdbOpenObject(reader, circle, ZvDb::kForRead), ZvDb::kOk);
  EXPECT_EQ(run({L"_R", L"1", L"3", L"1e308"}, {line, distant}), ZV_ERROR);
  EXPECT_EQ(drawing().entityIds().size(), 3u);
  EXPECT_TRUE(commandLineShows(L"nothing was made"));
  EXPECT_FALSE(commandLineShows(L"could not be removed"));
  reader->close();
  EXPECT_EQ(zvdbDxfText(drawing()), before);
}

}  // namespace
