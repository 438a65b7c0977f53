// Selection sets by name: the zvedSSGet modes, reading and changing sets, freed and
// unknown names, the count of live sets and the base point of the current selection.
#include <cmath>
#include "selection_fixture.h"

namespace {

using SelectionSets = SelectionTest;

// The line on the frozen layer is drawn last, so it is both the answer to "_L" and the proof that
// neither "_X" nor "_L" filters out frozen layers. "_X" gives the entities in the order they were
// drawn.
TEST_F(SelectionSets, ModesTakeEverythingTheLastEntityOrThePickfirstSet) {
  const ZvDbObjectId first = addLine(0, 0, 1, 0);
  const ZvDbObjectId second = add(std::make_unique<ZvDbCircle>(ZvGePoint3d{5, 5, 0}, 1.0));
  const ZvDbObjectId frozen = addLine(0, 3, 1, 3, addLayer(L"F", false, true));
  zv_name all, last, lowerCase, implied;
  ASSERT_EQ(zvedSSGet(L"_X", nullptr, nullptr, nullptr, all), ZV_NORMAL);
  EXPECT_EQ(entitiesOf(all), (std::vector<ZvDbObjectId>{first, second, frozen}));
  ASSERT_EQ(zvedSSGet(L"_L", nullptr, nullptr, nullptr, last), ZV_NORMAL);
  EXPECT_EQ(entitiesOf(last), std::vector<ZvDbObjectId>{frozen});
  // The mode is accepted without the underscore and in lower case, with the same three entities as
  // "_X".
  ASSERT_EQ(zvedSSGet(L"x", nullptr, nullptr, nullptr, lowerCase), ZV_NORMAL);
  EXPECT_EQ(entitiesOf(lowerCase).size(), 3u);

  ASSERT_EQ(zvedSSSetFirst(last, nullptr), ZV_NORMAL);
  ASSERT_EQ(zvedSSGet(L"_I", nullptr, nullptr, nullptr, implied), ZV_NORMAL);
  EXPECT_EQ(entitiesOf(implied), std::vector<ZvDbObjectId>{frozen});
  // The two sets hold the same entity, so the second number of the name is what tells them apart.
  EXPECT_NE(implied[1], last[1]) << "the pickfirst set comes as a new set";
  // Four requests gave four live sets. The pickfirst set made from "last" is not counted as a
  // fifth.
  EXPECT_EQ(zvcoreLiveSelectionSetCount(), 4);
  for (zv_name* set : {&all, &last, &lowerCase, &implied}) EXPECT_EQ(zvedSSFree(*set), ZV_NORMAL);
  EXPECT_EQ(zvcoreLiveSelectionSetCount(), 0);
}

TEST_F(SelectionSets, NothingToSelectGivesAnErrorAndNoSet) {
  // The name starts out non-zero so that the test can tell a failed request that writes a null
  // name from one that leaves its result alone.
  zv_name set = {7, 7};
  EXPECT_EQ(zvedSSGet(L"_X", nullptr, nullptr, nullptr, set), ZV_ERROR);
  EXPECT_TRUE(isNullName(set));
  EXPECT_EQ(zvedSSGet(L"_L", nullptr, nullptr, nullptr, set), ZV_ERROR);
  EXPECT_EQ(zvedSSGet(L"_I", nullptr, nullptr, nullptr, set), ZV_ERROR) << "no pickfirst set";
  EXPECT_EQ(zvcoreLiveSelectionSetCount(), 0);
}

TEST_F(SelectionSets, ErasedEntitiesAreLeftOutOfModesButStayNamedInASet) {
  const ZvDbObjectId kept = addLine(0, 0, 1, 0);
  const ZvDbObjectId erased = addLine(0, 1, 1, 1);
  // This set is taken before the erase and read again at the end. A set stores names, so it still
  // lists both lines, while each request made after the erase looks at the drawing as it is then.
  zv_name before;
  ASSERT_EQ(zvedSSGet(L"_X", nullptr, nullptr, nullptr, before), ZV_NORMAL);
  ZvDbEntity* entity = nullptr;
  ASSERT_EQ(zvdbOpenObject(entity, erased, ZvDb::kForWrite), ZvDb::kOk);
  entity->erase();
  entity->close();
  zv_name after, last;
  ASSERT_EQ(zvedSSGet(L"_X", nullptr, nullptr, nullptr, after), ZV_NORMAL);
  EXPECT_EQ(entitiesOf(after), std::vector<ZvDbObjectId>{kept});
  // The erased line was the newest, so "_L" falls back to the one drawn before it.
  ASSERT_EQ(zvedSSGet(L"_L", nullptr, nullptr, nullptr, last), ZV_NORMAL);
  EXPECT_EQ(entitiesOf(last), std::vector<ZvDbObjectId>{kept});
  EXPECT_EQ(entitiesOf(before), (std::vector<ZvDbObjectId>{kept, erased}));
}

TEST_F(SelectionSets, UnknownModeIsReported) {
  // With an entity in the drawing, "_X" would succeed here, so the error has to come from the mode
  // and not from an empty drawing.
  addLine(0, 0, 1, 0);
  zv_name set;
  EXPECT_EQ(zvedSSGet(L"_Q", nullptr, nullptr, nullptr, set), ZV_ERROR);
  EXPECT_TRUE(commandLineShows(L"unknown selection mode \"_Q\""));
  EXPECT_EQ(zvcoreLiveSelectionSetCount(), 0);
}

TEST_F(SelectionSets, FreedAndUnknownNamesAreErrors) {
  const ZvDbObjectId line = addLine(0, 0, 1, 0);
  zv_name set, entity, result;
  ASSERT_EQ(zvedSSGet(L"_X", nullptr, nullptr, nullptr, set), ZV_NORMAL);
  ASSERT_EQ(zvedSSName(set, 0, entity), ZV_NORMAL);
  ASSERT_EQ(zvedSSFree(set), ZV_NORMAL);
  // Freeing leaves the caller's array as it was, so its numbers can still be read here. The
  // made-up name keeps the first number and moves the second by 1000, away from any set this test
  // made.
  zv_name neverMade = {set[0], set[1] + 1000};
  // Three kinds of bad set name go through the same calls: one already freed, one never handed
  // out, and one that belongs to an entity.
  for (const long long* name :
       {static_cast<const long long*>(set), static_cast<const long long*>(neverMade),
        static_cast<const long long*>(entity)}) {
    // The -1 stays in place if the failing call does not write its result.
    int length = -1;
    SCOPED_TRACE(::testing::Message() << name[0] << " " << name[1]);
    EXPECT_EQ(zvedSSLength(name, &length), ZV_ERROR);
    EXPECT_EQ(length, -1);
    EXPECT_EQ(zvedSSName(name, 0, result), ZV_ERROR);
    EXPECT_EQ(zvedSSDel(entity, name), ZV_ERROR);
    EXPECT_EQ(zvedSSAdd(entity, name, result), ZV_ERROR);
    EXPECT_EQ(zvedSSFree(name), ZV_ERROR);
    EXPECT_EQ(zvedSSSetFirst(name, nullptr), ZV_ERROR);
  }
  // The entity's name was passed to the free and delete calls as if it were a set, and it must
  // still lead to the line afterwards.
  EXPECT_EQ(idOf(entity), line);
  EXPECT_EQ(zvcoreLiveSelectionSetCount(), 0);
}

TEST_F(SelectionSets, AddDeleteNameAndLength) {
  const ZvDbObjectId a = addLine(0, 0, 1, 0);
  const ZvDbObjectId b = addLine(0, 1, 1, 1);
  zv_name nameA, nameB, set = {0, 0}, same;
  nameOfId(a, nameA);
  nameOfId(b, nameB);
  ASSERT_EQ(zvedSSAdd(nameA, nullptr, set), ZV_NORMAL) << "a null set name makes a new set";
  // The result is the name of the set that was added to, not of a copy, so both numbers must
  // match.
  ASSERT_EQ(zvedSSAdd(nameB, set, same), ZV_NORMAL);
  EXPECT_EQ(same[0], set[0]);
  EXPECT_EQ(same[1], set[1]);
  // The result may be null when the caller already has the set's name. The second add of the same
  // entity reports success but leaves the length at 2.
  ASSERT_EQ(zvedSSAdd(nameA, set, nullptr), ZV_NORMAL) << "already there: not added twice";
  EXPECT_EQ(entitiesOf(set), (std::vector<ZvDbObjectId>{a, b}));
  zv_name entity;
  // Positions run from 0 to length - 1, so with two entities 2 is one past the end.
  EXPECT_EQ(zvedSSName(set, 2, entity), ZV_ERROR);
  EXPECT_EQ(zvedSSName(set, -1, entity), ZV_ERROR);

  ASSERT_EQ(zvedSSDel(nameA, set), ZV_NORMAL);
  EXPECT_EQ(entitiesOf(set), std::vector<ZvDbObjectId>{b});
  EXPECT_EQ(zvedSSDel(nameA, set), ZV_ERROR) << "not in the set any more";
  ASSERT_EQ(zvedSSDel(nameB, set), ZV_NORMAL);
  int length = -1;
  EXPECT_EQ(zvedSSLength(set, &length), ZV_NORMAL);
  EXPECT_EQ(length, 0) << "an emptied set lives on until it is freed";

  zv_name empty = {0, 0}, madeEmpty;
  // A null entity name together with a null set name makes a new empty set, which brings the live
  // count to 2 with the emptied one above.
  EXPECT_EQ(zvedSSAdd(empty, empty, madeEmpty), ZV_NORMAL);
  EXPECT_EQ(zvcoreLiveSelectionSetCount(), 2);
  // The first number is 99 above the drawing's serial, so the name leads to no entity here. The
  // add must fail before it leaves a new set behind, which the unchanged count of 2 shows.
  zv_name bogus = {static_cast<long long>(a.databaseSerial()) + 99, 5}, unmade = {0, 0};
  EXPECT_EQ(zvedSSAdd(bogus, nullptr, unmade), ZV_ERROR);
  EXPECT_TRUE(isNullName(unmade));
  EXPECT_EQ(zvcoreLiveSelectionSetCount(), 2);
  zvedSSFree(set);
  zvedSSFree(madeEmpty);
  EXPECT_EQ(zvcoreLiveSelectionSetCount(), 0);
}

TEST_F(SelectionSets, ObjectsOnLockedLayersCanBeSelected) {
  const ZvDbObjectId locked = addLine(0, 0, 1, 0, addLayer(L"L", false, false, true));
  zv_name set;
  ASSERT_EQ(zvedSSGet(L"_X", nullptr, nullptr, nullptr, set), ZV_NORMAL);
  EXPECT_EQ(entitiesOf(set), std::vector<ZvDbObjectId>{locked});
  ScriptInput script;
  // The pick lies 0.02 above the line, near enough to hit it, and the empty line then ends the
  // selection.
  script.pick(0.5, 0.02).type(L"");
  zv_name picked;
  ASSERT_EQ(zvedSSGet(nullptr, nullptr, nullptr, nullptr, picked), ZV_NORMAL);
  EXPECT_EQ(entitiesOf(picked), std::vector<ZvDbObjectId>{locked});
}

// One row of the base point table. The entity comes from a function because each one is given away
// to the drawing, and a lambda without captures converts to the plain pointer.
struct BasePointCase {
  const char* kind;
  std::unique_ptr<ZvDbEntity> (*make)();
  ZvGePoint3d expected;
};

// clang-format off
const BasePointCase kBasePoints[] = {
    {"line: start", [] { return std::unique_ptr<ZvDbEntity>(new ZvDbLine({1, 2, 0}, {5, 6, 0})); }, {1, 2, 0}},
    {"circle: centre", [] { return std::unique_ptr<ZvDbEntity>(new ZvDbCircle({3, 4, 0}, 2)); }, {3, 4, 0}},
    {"arc: centre", [] { return std::unique_ptr<ZvDbEntity>(new ZvDbArc({-1, 7, 0}, 2, 0, 1)); }, {-1, 7, 0}},
    {"polyline: first vertex",
     [] { return std::unique_ptr<ZvDbEntity>(new ZvDbPolyline({{8, 1, 0}, {9, 2, 0}, {9, 5, 0}}, true)); },
     {8, 1, 0}},
    {"text: position", [] { return std::unique_ptr<ZvDbEntity>(new ZvDbText({2, 9, 0}, 1, L"A")); }, {2, 9, 0}},
    {"point: position", [] { return std::unique_ptr<ZvDbEntity>(new ZvDbPoint({6, 6, 0})); }, {6, 6, 0}},
};
// clang-format on

TEST_F(SelectionSets, BasePointIsTheReferencePointOfTheLastObject) {
  for (const BasePointCase& row : kBasePoints) {
    SCOPED_TRACE(row.kind);
    // This line is drawn first as a decoy: if the first object were used, the point would be
    // -50,-50 instead of the row's own.
    addLine(-50, -50, -40, -40);
    add(row.make());
    zv_name set;
    ASSERT_EQ(zvedSSGet(L"_X", nullptr, nullptr, nullptr, set), ZV_NORMAL);
    ZvGePoint3d point;
    EXPECT_TRUE(getBasePoint(point));
    EXPECT_EQ(point, row.expected);
    zvedSSFree(set);
    // Each row starts from a fresh drawing, so "_X" finds just the decoy and the row's entity.
    resetAll();
  }
}

TEST_F(SelectionSets, CurrentSelectionIsTheNewestLiveSet) {
  // The odd starting value shows that a failed call does not touch the point.
  ZvGePoint3d point{-1, -1, -1};
  EXPECT_FALSE(getBasePoint(point));
  EXPECT_EQ(point, (ZvGePoint3d{-1, -1, -1})) << "no selection: the point is left alone";
  const ZvDbObjectId a = addLine(1, 1, 2, 2);
  const ZvDbObjectId b = addLine(3, 3, 4, 4);
  zv_name older, newer, nameA, nameB;
  nameOfId(a, nameA);
  nameOfId(b, nameB);
  // Each add with a null set name makes its own set, so the order of these two calls decides which
  // one is current.
  zvedSSAdd(nameA, nullptr, older);
  zvedSSAdd(nameB, nullptr, newer);
  ASSERT_TRUE(getBasePoint(point));
  EXPECT_EQ(point.x, 3);
  zvedSSFree(newer);
  ASSERT_TRUE(getBasePoint(point));
  EXPECT_EQ(point.x, 1) << "the newer set is gone: the older one is current again";
  // The older set is still live and still current, but with its one entity removed there is
  // nothing to take a point from.
  zvedSSDel(nameA, older);
  EXPECT_FALSE(getBasePoint(point)) << "an empty current set has no last object";
}

}  // namespace
