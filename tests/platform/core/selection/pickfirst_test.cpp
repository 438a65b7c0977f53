// The pickfirst set: setting and clearing it, its listener, and the hold of a command
// that keeps the objects selected before it.
#include "selection_fixture.h"
#include "zvcore_commands.h"

namespace {

using Pickfirst = SelectionTest;

int listenerCalls = 0;
void countCall() { ++listenerCalls; }

// Makes the pickfirst set from the given entities through a set, freed afterwards.
void preselect(const std::vector<ZvDbObjectId>& ids) {
  zv_name set = {0, 0}, entity;
  for (const ZvDbObjectId& id : ids) {
    nameOfId(id, entity);
    ASSERT_EQ(zvedSSAdd(entity, set, set), ZV_NORMAL);
  }
  ASSERT_EQ(zvedSSSetFirst(set, set), ZV_NORMAL);
  zvedSSFree(set);
}

TEST_F(Pickfirst, SetAndClearedWithTheListenerToldOfEachChange) {
  const ZvDbObjectId a = addLine(0, 0, 1, 0);
  const ZvDbObjectId b = addLine(0, 1, 1, 1);
  listenerCalls = 0;
  zvcoreSetPickfirstListener(countCall);
  preselect({b, a});
  EXPECT_EQ(zvcorePickfirstEntities(), (std::vector<ZvDbObjectId>{b, a}))
      << "kept after its set was freed";
  EXPECT_EQ(listenerCalls, 1);
  zv_name freed = {0, 0}, entity;
  nameOfId(a, entity);
  zvedSSAdd(entity, nullptr, freed);
  zvedSSFree(freed);
  EXPECT_EQ(zvedSSSetFirst(freed, nullptr), ZV_ERROR);
  EXPECT_EQ(zvcorePickfirstEntities().size(), 2u) << "a refused name changes nothing";
  const zv_name empty = {0, 0};
  EXPECT_EQ(zvedSSSetFirst(empty, empty), ZV_NORMAL);
  EXPECT_TRUE(zvcorePickfirstEntities().empty());
  EXPECT_EQ(listenerCalls, 2);
  EXPECT_EQ(zvedSSSetFirst(nullptr, nullptr), ZV_NORMAL);
  EXPECT_EQ(listenerCalls, 2) << "clearing an empty set is no change";
  zvcoreSetPickfirstListener(nullptr);
}

TEST_F(Pickfirst, HeldSetAnswersOnePlainRequestWithoutPrompting) {
  const ZvDbObjectId a = addLine(0, 0, 1, 0);
  const ZvDbObjectId b = addLine(0, 1, 1, 1);
  preselect({a});
  zvcoreHoldPickfirstForCommand();
  EXPECT_TRUE(zvcorePickfirstHeld());
  ScriptInput script;
  zv_name first, second;
  ASSERT_EQ(zvedSSGet(nullptr, nullptr, nullptr, nullptr, first), ZV_NORMAL);
  EXPECT_EQ(entitiesOf(first), std::vector<ZvDbObjectId>{a});
  EXPECT_TRUE(script.prompts.empty());
  EXPECT_FALSE(zvcorePickfirstHeld());
  script.pick(0.5, 1).type(L"");
  ASSERT_EQ(zvedSSGet(nullptr, nullptr, nullptr, nullptr, second), ZV_NORMAL);
  EXPECT_EQ(entitiesOf(second), std::vector<ZvDbObjectId>{b})
      << "the hold is spent: the user is asked";
  EXPECT_EQ(script.prompts.front(), L"Select objects: ");
  EXPECT_EQ(zvcorePickfirstEntities(), std::vector<ZvDbObjectId>{a})
      << "the set itself stays selected";
  zvedSSFree(first);
  zvedSSFree(second);
}

TEST_F(Pickfirst, DialogOpeningSequenceSpendsTheHold) {
  // _I for the dialog's own set, then one plain request freed at once, as the array
  // dialog does when it opens; its Select objects button must then prompt.
  const ZvDbObjectId a = addLine(0, 0, 1, 0);
  preselect({a});
  zvcoreHoldPickfirstForCommand();
  zv_name implied, spent, chosen;
  ASSERT_EQ(zvedSSGet(L"_I", nullptr, nullptr, nullptr, implied), ZV_NORMAL);
  EXPECT_TRUE(zvcorePickfirstHeld()) << "a mode request does not spend the hold";
  ASSERT_EQ(zvedSSGet(nullptr, nullptr, nullptr, nullptr, spent), ZV_NORMAL);
  ASSERT_EQ(zvedSSFree(spent), ZV_NORMAL);
  ScriptInput script;
  script.escape();
  EXPECT_EQ(zvedSSGet(nullptr, nullptr, nullptr, nullptr, chosen), ZV_CANCEL);
  EXPECT_EQ(script.prompts.size(), 1u);
  EXPECT_EQ(zvcoreLiveSelectionSetCount(), 1);
  zvedSSFree(implied);
}

TEST_F(Pickfirst, ReleasedOrEmptyHoldsNothing) {
  ScriptInput script;
  zvcoreHoldPickfirstForCommand();
  EXPECT_FALSE(zvcorePickfirstHeld()) << "nothing preselected";
  const ZvDbObjectId a = addLine(0, 0, 1, 0);
  preselect({a});
  zvcoreHoldPickfirstForCommand();
  zvcoreReleasePickfirstHold();
  script.type(L"");
  zv_name set;
  EXPECT_EQ(zvedSSGet(nullptr, nullptr, nullptr, nullptr, set), ZV_ERROR);
  EXPECT_EQ(script.prompts.size(), 1u) << "released at the command's end: the next request prompts";
}

TEST_F(Pickfirst, ErasedEntitiesAreNotHandedOn) {
  const ZvDbObjectId a = addLine(0, 0, 1, 0);
  const ZvDbObjectId b = addLine(0, 1, 1, 1);
  preselect({a, b});
  ZvDbEntity* entity = nullptr;
  ASSERT_EQ(zvdbOpenObject(entity, a, ZvDb::kForWrite), ZvDb::kOk);
  entity->erase();
  entity->close();
  zv_name implied;
  ASSERT_EQ(zvedSSGet(L"_I", nullptr, nullptr, nullptr, implied), ZV_NORMAL);
  EXPECT_EQ(entitiesOf(implied), std::vector<ZvDbObjectId>{b});
  zvedSSFree(implied);
}

// An entity held open for write by someone else is still in the drawing: every way of
// selecting keeps it, while an erased one is dropped.
TEST_F(Pickfirst, AnEntityOpenForWriteStaysSelectedAnErasedOneGoes) {
  const ZvDbObjectId kept = addLine(0, 0, 1, 0);
  const ZvDbObjectId erased = addLine(0, 1, 1, 1);
  const ZvDbObjectId held = addLine(0, 2, 1, 2);
  preselect({kept, erased, held});
  ZvDbEntity* entity = nullptr;
  ASSERT_EQ(zvdbOpenObject(entity, erased, ZvDb::kForWrite), ZvDb::kOk);
  entity->erase();
  entity->close();
  ASSERT_EQ(zvdbOpenObject(entity, held, ZvDb::kForWrite), ZvDb::kOk);
  const std::vector<ZvDbObjectId> present = {kept, held};

  zv_name implied, all, last, again;
  ASSERT_EQ(zvedSSGet(L"_I", nullptr, nullptr, nullptr, implied), ZV_NORMAL);
  EXPECT_EQ(entitiesOf(implied), present) << "the pickfirst set";
  ASSERT_EQ(zvedSSGet(L"_L", nullptr, nullptr, nullptr, last), ZV_NORMAL);
  EXPECT_EQ(entitiesOf(last), std::vector<ZvDbObjectId>{held}) << "the last entity";
  ASSERT_EQ(zvedSSGet(L"_X", nullptr, nullptr, nullptr, all), ZV_NORMAL);
  EXPECT_EQ(entitiesOf(all), present) << "every entity";
  ScriptInput script;
  script.type(L"P").type(L"");
  ASSERT_EQ(zvedSSGet(nullptr, nullptr, nullptr, nullptr, again), ZV_NORMAL);
  EXPECT_EQ(entitiesOf(again), present) << "the previous selection";
  // Made the pickfirst set again, from a set that still names the erased entity.
  zv_name named = {0, 0}, name;
  for (const ZvDbObjectId& id : {kept, erased, held}) {
    nameOfId(id, name);
    ASSERT_EQ(zvedSSAdd(name, named, named), ZV_NORMAL);
  }
  ASSERT_EQ(zvedSSSetFirst(named, named), ZV_NORMAL);
  EXPECT_EQ(zvcorePickfirstEntities(), present) << "the pickfirst set made from a set";
  entity->close();
  for (zv_name* set : {&implied, &all, &last, &again, &named}) zvedSSFree(*set);
}

// Commands of the test. OUTERHOLD has ZV_CMD_USEPICKSET, so the runner holds the set
// for it; it runs INNERSEL with a set as its argument, then asks for objects itself.
// INNERSEL asks for objects as a command that is handed its selection does.
std::vector<ZvDbObjectId> innerFound, outerFound;
zv_name handedSet;
void innerSelect() {
  zv_name set;
  if (zvedSSGet(nullptr, nullptr, nullptr, nullptr, set) != ZV_NORMAL) return;
  innerFound = entitiesOf(set);
  zvedSSFree(set);
}
void outerHolding() {
  zvedCommandS(ZV_TYPE_TEXT, L"INNERSEL", ZV_TYPE_SELSET, handedSet, ZV_TYPE_TEXT, L"",
               ZV_TYPE_END);
  zv_name set;
  if (zvedSSGet(nullptr, nullptr, nullptr, nullptr, set) == ZV_NORMAL) {
    outerFound = entitiesOf(set);
    zvedSSFree(set);
  }
}

TEST_F(Pickfirst, HoldAnswersOnlyTheHoldingCommand) {
  auto* stack = static_cast<ZvEdCommandStack*>(zvrxSysRegistry()->at(MORV_REGISTERED_COMMANDS));
  ASSERT_EQ(stack->addCommand(L"SELTEST", L"INNERSEL", L"INNERSEL", ZV_CMD_MODAL, innerSelect),
            ZV_NORMAL);
  ASSERT_EQ(
      stack->addCommand(L"SELTEST", L"OUTERHOLD", L"OUTERHOLD", ZV_CMD_USEPICKSET, outerHolding),
      ZV_NORMAL);
  const ZvDbObjectId preselected = addLine(0, 0, 1, 0);
  const ZvDbObjectId handed = addLine(0, 1, 1, 1);
  preselect({preselected});
  zv_name entity;
  nameOfId(handed, entity);
  ASSERT_EQ(zvedSSAdd(entity, nullptr, handedSet), ZV_NORMAL);
  innerFound.clear();
  outerFound.clear();
  ScriptInput script;
  EXPECT_EQ(zvcoreRunTypedLine(L"OUTERHOLD"), ZV_NORMAL);
  EXPECT_EQ(innerFound, std::vector<ZvDbObjectId>{handed})
      << "the nested command read its argument";
  EXPECT_EQ(outerFound, std::vector<ZvDbObjectId>{preselected})
      << "the holder got the pickfirst set";
  EXPECT_TRUE(script.prompts.empty());
  EXPECT_FALSE(zvcorePickfirstHeld());
  zvedSSFree(handedSet);
  EXPECT_EQ(zvcoreLiveSelectionSetCount(), 0);
}

}  // namespace
