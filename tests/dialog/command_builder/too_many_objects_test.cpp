// The guard before an array is built: the host is asked about the item count alone (rows
// times columns, or the polar count), and a refusal is a warning with both numbers.
#include "builder_fixture.h"
#include "resource_ids.h"
#include "zvtest/driver.h"

namespace buildertest {
namespace {

struct TooManyRow {
  const char* name;
  unsigned int arrayType;
  short rows;
  short columns;
  int itemCount;
  int maxArray;
  int result;
  int warnedCount;  // the first number of the warning; 0: no warning
};

// Failures name the row, not its bytes.
void PrintTo(const TooManyRow& row, std::ostream* out) { *out << row.name; }

// Three objects are selected in every row: a count that multiplied by them would exceed
// the limit where the item count alone does not, and show 180000 where it does.
const TooManyRow kTooManyRows[] = {
    {"RectangularWithinTheLimit", zvarray::kRectangularArray, 200, 300, 4, 100000, 0, 0},
    {"RectangularOverTheLimit", zvarray::kRectangularArray, 200, 300, 4, 50000, 1, 60000},
    {"AnyTypeButPolarCountsRowsTimesColumns", 2, 200, 300, 4, 50000, 1, 60000},
    {"PolarCountsItsItems", zvarray::kPolarArray, 1, 1, 60000, 50000, 1, 60000},
    {"PolarIgnoresRowsAndColumns", zvarray::kPolarArray, 200, 300, 4, 50000, 0, 0},
};

class TooManyObjects : public CommandBuilderTest,
                       public ::testing::WithParamInterface<TooManyRow> {};

TEST_P(TooManyObjects, AsksTheHostAboutTheItemCountAlone) {
  const TooManyRow& row = GetParam();
  for (int i = 0; i < 3; ++i) addLine({0, double(i), 0}, {1, double(i), 0});
  selectAll();
  ShareZVSysVar::setMAXARRAY(row.maxArray);
  settings.arrayType = row.arrayType;
  settings.rows = row.rows;
  settings.columns = row.columns;
  settings.itemCount = row.itemCount;
  std::wstring warning;
  std::function<void()> answer;
  if (row.warnedCount != 0) {
    answer = [&] {
      zvtest::MessageBoxWindow box = zvtest::waitForMessageBox(owner);
      warning = box.text();
      EXPECT_EQ(box.icon(), zvtest::MessageBoxIcon::Warning);
      box.clickButton(IDOK);
    };
  }

  EXPECT_EQ(checkTooManyObjects(answer), row.result);

  if (row.warnedCount != 0) {
    EXPECT_EQ(warning, resourceText(IDS_TOO_MANY, {row.warnedCount, row.maxArray}));
    EXPECT_NE(warning.find(std::to_wstring(row.warnedCount)), std::wstring::npos);
  }
  EXPECT_TRUE(zvcoreCommandJournal().empty()) << "the check runs no command";
}

INSTANTIATE_TEST_SUITE_P(Rows, TooManyObjects, ::testing::ValuesIn(kTooManyRows), RowName());

}  // namespace
}  // namespace buildertest
