// The polar methods through the dialog: each row types values (or picks one, or switches
// the method) as a user does and reads what the page derived; rows with one item or a count
// out of range are refused when OK asks for the whole page.
#include <string>
#include <vector>

#include "polar_fixture.h"
#include "resource_ids.h"
#include "script_input.h"

namespace {

using namespace zvtest;

struct Step {
  enum Kind { Method, Type, PickItemAngle } kind;
  int target;  // the method, or the edit typed in
  const wchar_t* text;
};

Step method(int m) { return {Step::Method, m, nullptr}; }
Step count(const wchar_t* text) { return {Step::Type, IDC_ITEM_COUNT, text}; }
Step fill(const wchar_t* text) { return {Step::Type, IDC_FILL_ANGLE, text}; }
Step item(const wchar_t* text) { return {Step::Type, IDC_ITEM_ANGLE, text}; }
Step pickItem(const wchar_t* text) { return {Step::PickItemAngle, 0, text}; }

struct Row {
  const char* name;
  std::vector<Step> steps;
  // What the page shows afterwards (angles in degrees).
  const wchar_t* count;
  const wchar_t* fill;
  const wchar_t* item;
  // The warning OK gives and the edit that then has the focus; 0: no OK.
  UINT okWarning = 0;
  int okFocus = 0;
};

// The dialog opens with 4 items, a fill of 360 and 90 between items, method 0.
// clang-format off
const Row kRows[] = {
    {"m0: 4 items over a full circle", {count(L"4"), fill(L"360")}, L"4", L"360", L"90"},
    {"m0: 4 items over 180", {fill(L"180")}, L"4", L"180", L"60"},
    {"m0: 4 items over -180 keep the sign of the fill", {fill(L"-180")}, L"4", L"-180", L"60"},
    {"m0: 1 item over a partial fill", {method(2), fill(L"90"), item(L"120"), method(0)}, L"1", L"90", L"0"},
    {"m0: 1 item over a full circle", {method(2), item(L"360"), method(0)}, L"1", L"360", L"360"},
    {"m1: 5 items at 72", {method(1), count(L"5"), item(L"72")}, L"5", L"288", L"72"},
    {"m1: 8 items at 45", {method(1), item(L"45"), count(L"8")}, L"8", L"315", L"45"},
    {"m1: 5 at 90, the item angle typed: the count gives way", {method(1), count(L"5"), item(L"90")}, L"4", L"360",
     L"90"},
    {"m1: 5 at 90, the count typed: the item angle gives way", {method(1), item(L"90"), count(L"5")}, L"5", L"360",
     L"72"},
    {"m1: 5 at 90, the item angle picked: it gives way", {method(1), count(L"5"), pickItem(L"90")}, L"5", L"360",
     L"72"},
    {"m1: 4 at 120, the item angle typed", {method(1), item(L"120")}, L"3", L"360", L"120"},
    {"m1: 4 at 120, the count typed", {method(1), item(L"120"), count(L"4")}, L"4", L"360", L"90"},
    {"m1: a negative fill stays negative", {fill(L"-180"), method(1), item(L"30")}, L"4", L"-90", L"30"},
    {"m1: 1 item fills a full circle", {method(2), fill(L"90"), item(L"120"), method(1)}, L"1", L"360", L"120"},
    {"m1: 1 item, negative fill", {method(2), fill(L"-90"), item(L"120"), method(1)}, L"1", L"-360", L"120"},
    {"switching to m1 derives the fill from the count and the item angle", {method(1)}, L"4", L"270", L"90"},
    {"m2: a full circle at 45", {method(2), item(L"45")}, L"8", L"360", L"45"},
    {"m2: 180 at 45", {method(2), fill(L"180"), item(L"45")}, L"5", L"180", L"45"},
    {"m2: 100 at 30", {method(2), fill(L"100"), item(L"30")}, L"4", L"100", L"30"},
    {"m2: a full circle at 7", {method(2), item(L"7")}, L"51", L"360", L"7"},
    {"m2: 90 at 120 gives 1 item, refused on the fill", {method(2), fill(L"90"), item(L"120")}, L"1", L"90", L"120",
     IDS_ONE_ITEM_FILL_ANGLE, IDC_FILL_ANGLE},
    {"m2: 360 at 200 gives 1 item, refused on the item angle", {method(2), item(L"200")}, L"1", L"360", L"200",
     IDS_ONE_ITEM_ITEM_ANGLE, IDC_ITEM_ANGLE},
    // The count edit is disabled in method 2: the focus goes where the user can correct it.
    {"m2: a tiny item angle derives too many items, refused on the item angle", {method(2), item(L"0.01")},
     L"36000", L"360", L"0", IDS_COUNT_OUT_OF_RANGE, IDC_ITEM_ANGLE},
};
// clang-format on

using PolarMethodsTest = PolarPageTest;

TEST_F(PolarMethodsTest, EachMethodDerivesItsThirdValue) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    startOver();
    runOnPolarPage([&](HWND dialog) {
      for (const Step& s : row.steps) {
        switch (s.kind) {
          case Step::Method:
            chooseMethod(dialog, s.target);
            break;
          case Step::Type:
            enterText(waitForControl(dialog, s.target), s.text);
            break;
          case Step::PickItemAngle: {
            ScriptInput script({ScriptInput::line(s.text)});
            clickPick(dialog, IDC_PICK_ITEM_ANGLE);
            EXPECT_EQ(script.prompts(),
                      std::vector<std::wstring>{moduleText(IDS_PROMPT_ITEM_ANGLE)});
            break;
          }
        }
        ASSERT_FALSE(messageBoxOpen());
      }
      EXPECT_EQ(windowText(waitForControl(dialog, IDC_ITEM_COUNT)), row.count);
      EXPECT_EQ(windowText(waitForControl(dialog, IDC_FILL_ANGLE)), row.fill);
      EXPECT_EQ(windowText(waitForControl(dialog, IDC_ITEM_ANGLE)), row.item);
      if (row.okWarning) {
        click(waitForControl(dialog, IDOK));
        EXPECT_EQ(answerWarning(), row.okWarning == IDS_COUNT_OUT_OF_RANGE
                                       ? moduleText(row.okWarning, {L"2", L"32767"})
                                       : moduleText(row.okWarning));
        regainForeground(dialog);
        waitFocus(waitForControl(dialog, row.okFocus));
        EXPECT_TRUE(IsWindow(dialog)) << "the refused value keeps the dialog open";
      }
      click(waitForControl(dialog, IDCANCEL));
      waitDestroyed(dialog);
    });
  }
}

}  // namespace
