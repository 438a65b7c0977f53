// System variables: the host's list with types and defaults, names without case,
// conversions and ranges, the drawing header behind the drawing-level ones, read-only
// VIEWCTR, reactors, and a host without a variable.
#include <cmath>
#include <vector>
#include "host_fixture.h"
#include "zvcore_variables.h"
#include "zvdb_header.h"

namespace {

using Variables = HostTest;

// One row of the table of defaults. For points, value holds x and y is compared as well; for the
// numeric types y is not looked at.
struct Default {
  const wchar_t* name;
  short type;
  double value;
  double y;  // points only
};

// clang-format off
const Default kDefaults[] = {
    {L"ANGBASE", ZV_TYPE_REAL, 0, 0},     {L"ANGDIR", ZV_TYPE_SHORT, 0, 0},
    {L"AUNITS", ZV_TYPE_SHORT, 0, 0},     {L"AUPREC", ZV_TYPE_SHORT, 0, 0},
    {L"LUNITS", ZV_TYPE_SHORT, 2, 0},     {L"LUPREC", ZV_TYPE_SHORT, 4, 0},
    {L"CMDECHO", ZV_TYPE_SHORT, 1, 0},    {L"OSMODE", ZV_TYPE_SHORT, 37, 0},
    {L"SNAPANG", ZV_TYPE_REAL, 0, 0},     {L"LIMCHECK", ZV_TYPE_SHORT, 0, 0},
    {L"LIMMIN", ZV_TYPE_POINT, 0, 0},     {L"LIMMAX", ZV_TYPE_POINT, 12, 9},
    {L"VIEWCTR", ZV_TYPE_POINT, 6, 4.5},  {L"PICKFIRST", ZV_TYPE_SHORT, 1, 0},
    {L"MAXARRAY", ZV_TYPE_LONG, 100000, 0}, {L"ARRAYEDITSTATE", ZV_TYPE_SHORT, 0, 0},
};
// clang-format on

double numberOf(const resbuf& value) {
  switch (value.restype) {
    case ZV_TYPE_SHORT:
      return value.value.shortValue;
    case ZV_TYPE_LONG:
      return value.value.longValue;
    case ZV_TYPE_REAL:
      return value.value.real;
    // Any type not listed above is read as a point and gives its x, so text values must not be
    // passed in. The y of a point has to be checked separately.
    default:
      return value.value.point[0];
  }
}

resbuf shortValue(short number) {
  // The braces zero the whole buffer, so the fields that are not set below hold no leftovers.
  resbuf value{};
  value.restype = ZV_TYPE_SHORT;
  value.value.shortValue = number;
  return value;
}

resbuf realValue(double number) {
  resbuf value{};
  value.restype = ZV_TYPE_REAL;
  value.value.real = number;
  return value;
}

TEST_F(Variables, EveryVariableHasItsTypeAndDefault) {
  for (const Default& expected : kDefaults) {
    resbuf value{};
    ASSERT_EQ(zvedGetVar(expected.name, &value), ZV_NORMAL) << expected.name;
    EXPECT_EQ(value.restype, expected.type) << expected.name;
    EXPECT_EQ(numberOf(value), expected.value) << expected.name;
    if (expected.type == ZV_TYPE_POINT) {
      EXPECT_EQ(value.value.point[1], expected.y) << expected.name;
    }
  }
}

TEST_F(Variables, NamesIgnoreCaseAndUnknownNamesFail) {
  // Zero differs from the OSMODE default of 37, so the read below proves that the write under the
  // mixed-case name arrived.
  resbuf value = shortValue(0);
  EXPECT_EQ(zvedSetVar(L"osMode", &value), ZV_NORMAL);
  EXPECT_EQ(ShareZVSysVar::getOSMODE(), 0);
  EXPECT_NE(ZvRxVariablesDictionary::get()->getVariable(L"arrayeditstate"), nullptr);
  EXPECT_EQ(zvedGetVar(L"NOSUCHVAR", &value), ZV_ERROR);
  EXPECT_EQ(zvedSetVar(L"NOSUCHVAR", &value), ZV_ERROR);
  EXPECT_EQ(ZvRxVariablesDictionary::get()->getVariable(L"NOSUCHVAR"), nullptr);
}

// One write and its outcome. For a refused write, stored is the variable's default, as each row
// starts from a reset host.
struct Write {
  const wchar_t* name;
  resbuf value;
  int result;
  double stored;  // the value read back afterwards
};

TEST_F(Variables, WritesConvertOrAreRefused) {
  const Write writes[] = {
      {L"LUNITS", shortValue(4), ZV_NORMAL, 4},
      {L"LUNITS", shortValue(6), ZV_ERROR, 2},  // 1 to 5
      {L"LUNITS", shortValue(0), ZV_ERROR, 2},
      {L"LUNITS", realValue(3.0), ZV_NORMAL, 3},  // a whole real converts
      {L"LUNITS", realValue(3.5), ZV_ERROR, 2},
      {L"ANGDIR", shortValue(2), ZV_ERROR, 0},
      {L"SNAPANG", shortValue(1), ZV_NORMAL, 1},  // an integer converts to a real
      {L"SNAPANG", realValue(NAN), ZV_ERROR, 0},
      {L"MAXARRAY", shortValue(5), ZV_NORMAL, 5},
      {L"MAXARRAY", shortValue(0), ZV_ERROR, 100000},
      {L"ARRAYEDITSTATE", shortValue(2), ZV_NORMAL, 2},  // engine states beyond 0 and 1
  };
  for (const Write& write : writes) {
    // Without the reset, a refused write would read back the value of an earlier row: LUNITS would
    // show 4 after the refused 6, not its default 2.
    zvcoreResetHost();
    EXPECT_EQ(zvedSetVar(write.name, &write.value), write.result) << write.name;
    resbuf value{};
    zvedGetVar(write.name, &value);
    EXPECT_EQ(numberOf(value), write.stored) << write.name;
  }
}

TEST_F(Variables, PointAndTextValuesMustMatchTheType) {
  resbuf point{};
  point.restype = ZV_TYPE_POINT;
  EXPECT_EQ(zvedSetVar(L"OSMODE", &point), ZV_ERROR);
  resbuf text{};
  text.restype = ZV_TYPE_TEXT;
  // The field is a non-const pointer, hence the cast. The text holds a valid number on purpose: it
  // is refused for its type and is not parsed.
  text.value.text = const_cast<wchar_t*>(L"1");
  EXPECT_EQ(zvedSetVar(L"OSMODE", &text), ZV_ERROR);
  resbuf number = shortValue(1);
  EXPECT_EQ(zvedSetVar(L"LIMMAX", &number), ZV_ERROR);
}

TEST_F(Variables, DrawingLevelValuesLiveInTheWorkingHeader) {
  resbuf limits{};
  limits.restype = ZV_TYPE_POINT;
  limits.value.point[0] = 100;
  limits.value.point[1] = 50;
  // The first half writes through the variables and reads the header; the second half writes the
  // header and reads the variables. Together they show that there is one stored value and no copy
  // that could go stale.
  ASSERT_EQ(zvedSetVar(L"LIMMAX", &limits), ZV_NORMAL);
  EXPECT_EQ(zvdbHeaderPoint(ZvDb::HeaderPoint::kLimmax).x, 100);
  EXPECT_EQ(zvdbHeaderPoint(ZvDb::HeaderPoint::kLimmax).y, 50);
  ShareZVSysVar::setANGBASE(0.25);
  EXPECT_EQ(zvdbHeaderReal(ZvDb::HeaderReal::kAngbase), 0.25);
  ShareZVSysVar::setSNAPANG(0.5);
  EXPECT_EQ(zvdbHeaderReal(ZvDb::HeaderReal::kSnapang), 0.5);
  zvdbSetHeaderReal(ZvDb::HeaderReal::kSnapang, 0.75);
  EXPECT_EQ(ShareZVSysVar::getSNAPANG(), 0.75);
  zvdbSetHeaderShort(ZvDb::HeaderShort::kLuprec, 7);
  EXPECT_EQ(ShareZVSysVar::getLUPREC(), 7);
  // The host reset also puts the drawing's header values back to their defaults, so limits or
  // precision set by one test do not reach the next.
  zvcoreResetHost();
  EXPECT_EQ(zvdbHeaderPoint(ZvDb::HeaderPoint::kLimmax).x, 12);
  EXPECT_EQ(zvdbHeaderShort(ZvDb::HeaderShort::kLuprec), 4);
  EXPECT_EQ(zvdbHeaderReal(ZvDb::HeaderReal::kSnapang), 0.0);
}

TEST_F(Variables, ViewCentreIsReadOnlyButFollowsTheView) {
  resbuf centre{};
  // The value has the variable's own type, so the refusal comes from the variable being read-only
  // and not from a type mismatch.
  centre.restype = ZV_TYPE_POINT;
  EXPECT_EQ(zvedSetVar(L"VIEWCTR", &centre), ZV_ERROR);
  zvcoreSetViewCenter(3, 2);
  resbuf value{};
  ASSERT_EQ(zvedGetVar(L"viewctr", &value), ZV_NORMAL);
  EXPECT_EQ(value.value.point[0], 3);
  EXPECT_EQ(value.value.point[1], 2);
}

// One notification as the reactor saw it: before is true for the call ahead of the change and
// false for the one after it.
struct Told {
  bool before;
  short value;
};

class RecordingReactor : public ZvRxVariableReactor {
 public:
  void onValueChanging(const ZvRxVariable*, const ZvRxVariableChangingEventArgs* args) override {
    told.push_back({true, args->newValue()->value.shortValue});
  }
  void onValueChanged(const ZvRxVariable* variable,
                      const ZvRxVariableChangedEventArgs* args) override {
    // The variable is read from inside the callback, so the check fails if the new value is
    // announced before it is stored.
    resbuf now{};
    variable->getValue(&now);
    EXPECT_EQ(now.value.shortValue, args->newValue()->value.shortValue) << "told after the change";
    told.push_back({false, args->newValue()->value.shortValue});
  }
  std::vector<Told> told;
};

TEST_F(Variables, ReactorsAreToldOnceBeforeAndOnceAfterEachChange) {
  ZvRxVariable* state = ZvRxVariablesDictionary::get()->getVariable(L"ARRAYEDITSTATE");
  ASSERT_NE(state, nullptr);
  RecordingReactor reactor;
  state->addReactor(&reactor);
  state->addReactor(&reactor);  // once however often it is added
  ShareZVSysVar::setARRAYEDITSTATE(1);
  ShareZVSysVar::setARRAYEDITSTATE(1);  // no change
  ShareZVSysVar::setARRAYEDITSTATE(0);
  // Two real changes with two calls each give four entries: before 1, after 1, before 0, after 0.
  // The repeated 1 adds none, and neither does the second registration.
  ASSERT_EQ(reactor.told.size(), 4u);
  EXPECT_TRUE(reactor.told[0].before);
  EXPECT_EQ(reactor.told[0].value, 1);
  EXPECT_FALSE(reactor.told[1].before);
  EXPECT_EQ(reactor.told[1].value, 1);
  EXPECT_EQ(reactor.told[3].value, 0);
  // One removal is enough although the reactor was added twice, so the next change leaves the
  // count at four.
  state->removeReactor(&reactor);
  ShareZVSysVar::setARRAYEDITSTATE(1);
  EXPECT_EQ(reactor.told.size(), 4u);
}

// A reactor that removes another one while being told: the removed one is not told.
class RemovingReactor : public ZvRxVariableReactor {
 public:
  ZvRxVariable* variable = nullptr;
  ZvRxVariableReactor* victim = nullptr;
  void onValueChanging(const ZvRxVariable*, const ZvRxVariableChangingEventArgs*) override {
    // This runs while the variable is still going through its reactors, so the list changes in the
    // middle of a notification.
    variable->removeReactor(victim);
  }
};

TEST_F(Variables, ReactorRemovedDuringNotificationIsNotTold) {
  ZvRxVariable* osmode = ZvRxVariablesDictionary::get()->getVariable(L"OSMODE");
  RemovingReactor remover;
  RecordingReactor removed;
  remover.variable = osmode;
  remover.victim = &removed;
  // The order matters: the remover has to be told first, so that the other reactor is gone before
  // its turn comes.
  osmode->addReactor(&remover);
  osmode->addReactor(&removed);
  ShareZVSysVar::setOSMODE(0);
  // An empty record covers both calls, the one before the change and the one after it.
  EXPECT_TRUE(removed.told.empty());
}

TEST_F(Variables, TestHostCanRemoveAVariableUntilReset) {
  // The name is given in mixed case and still finds the variable.
  zvcoreRemoveVariable(L"ArrayEditState");
  EXPECT_EQ(ZvRxVariablesDictionary::get()->getVariable(L"ARRAYEDITSTATE"), nullptr);
  resbuf value{};
  EXPECT_EQ(zvedGetVar(L"ARRAYEDITSTATE", &value), ZV_ERROR);
  // The typed getter has no way to report an error, so it gives 0 for a variable that is not
  // there, where zvedGetVar fails.
  EXPECT_EQ(ShareZVSysVar::getARRAYEDITSTATE(), 0);
  zvcoreResetHost();
  EXPECT_NE(ZvRxVariablesDictionary::get()->getVariable(L"ARRAYEDITSTATE"), nullptr);
}

}  // namespace
