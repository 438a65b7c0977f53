// The polar arithmetic where the dialog cannot take it: values no edit or pick gives (a
// fill of exactly 0, an item angle of exactly 0), methods out of range, and quotients
// beyond the range of a count.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "polar_methods.h"
#include "turn_reduction.h"

namespace {

using namespace zvarray;

double degrees(double d) { return d * std::acos(-1.0) / 180.0; }

TEST(PolarMethods, ValuesNoInputGivesStillDeriveACount) {
  struct Row {
    const char* name;
    int method;
    PolarValues given;
    bool itemAngleEdited;
    int count;
  };
  // clang-format off
  const Row rows[] = {
      {"m2: a fill of 0 holds one item", 2, {4, 0.0, degrees(30)}, false, 1},
      {"m2: an item angle of exactly 0 gives no items", 2, {4, kFullTurn, 0.0}, false, 0},
      {"m2: an item angle near 0 over a partial fill gives one item", 2, {4, degrees(90), 1e-7}, false, 1},
      {"m2: a tiny item angle derives millions, handed on as they are", 2, {4, kFullTurn, 2e-6}, false, 3141592},
      {"m1: an overrun with an item angle near 0 typed gives no items", 1, {10000000, kFullTurn, 9e-7}, true, 0},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PolarValues values = row.given;
    EXPECT_TRUE(deriveMissingValue(row.method, values, row.itemAngleEdited));
    EXPECT_EQ(values.itemCount, row.count);
  }
}

TEST(PolarMethods, AMethodOutOfRangeChangesNothing) {
  for (int method : {-1, 3}) {
    PolarValues values{5, degrees(90), degrees(10)};
    EXPECT_FALSE(deriveMissingValue(method, values, true));
    EXPECT_EQ(values.itemCount, 5);
    EXPECT_EQ(values.fillAngle, degrees(90));
    EXPECT_EQ(values.itemAngle, degrees(10));
  }
}

TEST(PolarMethods, QuotientsBeyondACountSaturate) {
  EXPECT_EQ(truncateToCount(3e9), INT_MAX);
  EXPECT_EQ(truncateToCount(-3e9), INT_MIN);
  EXPECT_EQ(truncateToCount(std::numeric_limits<double>::infinity()), INT_MAX);
  EXPECT_EQ(truncateToCount(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(truncateToCount(2147483646.9), 2147483646);
  EXPECT_EQ(truncateToCount(-7.9), -7);
}

}  // namespace
