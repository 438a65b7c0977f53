// The array angle kept in the remembered settings: absolute, whatever ANGBASE and ANGDIR
// were when it was saved, and back in the dialog's convention under the current ones.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "remembered_settings.h"
#include "zvcore_host.h"
#include "zvcore_variables.h"

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

// One row in degrees. dialogDegrees counts from angBase, clockwise when angDir is 1, and
// rememberedDegrees is absolute: base 90, clockwise 30 gives 90 - 30 = 60.
struct AngleCase {
  double angBaseDegrees;
  int angDir;
  double dialogDegrees;
  double rememberedDegrees;
};

class RememberedAngleTest : public ::testing::TestWithParam<AngleCase> {
 protected:
  void SetUp() override { zvcoreResetHost(); }
  void TearDown() override { zvcoreResetHost(); }
};

TEST_P(RememberedAngleTest, ConvertsBothWays) {
  const AngleCase c = GetParam();
  ShareZVSysVar::setANGBASE(c.angBaseDegrees * kDegree);
  ShareZVSysVar::setANGDIR(c.angDir);
  const double remembered = zvarray::AngleToRemembered(c.dialogDegrees * kDegree);
  EXPECT_NEAR(remembered, c.rememberedDegrees * kDegree, 1e-12);
  // AngleFromRemembered takes no argument and reads this global, so the store must come before the
  // way back is checked.
  zvarray::RememberedSettings.absoluteArrayAngle = remembered;
  EXPECT_NEAR(zvarray::AngleFromRemembered(), c.dialogDegrees * kDegree, 1e-12);
}

// The comparison is not modulo a turn: 45 + 350 = 395 must come out as 35, yet -30 at base 0 must
// stay -30, not 330.
INSTANTIATE_TEST_SUITE_P(Table, RememberedAngleTest,
                         ::testing::Values(AngleCase{0, 0, 30, 30}, AngleCase{90, 0, 30, 120},
                                           AngleCase{0, 1, 30, 330}, AngleCase{0, 0, -30, -30},
                                           AngleCase{90, 1, 30, 60}, AngleCase{0, 0, 0, 0},
                                           AngleCase{0, 0, -90, -90}, AngleCase{45, 0, 350, 35}));

TEST(RememberedAngle, ComesBackUnderAnotherBaseAsTheSameDirection) {
  zvcoreResetHost();
  ShareZVSysVar::setANGBASE(90 * kDegree);
  zvarray::RememberedSettings.absoluteArrayAngle = zvarray::AngleToRemembered(30 * kDegree);
  EXPECT_NEAR(zvarray::AngleFromRemembered(), 30 * kDegree, 1e-12);
  // Only the base changes; the stored 90 + 30 = 120 stays, so it now reads as 120 instead of 30.
  ShareZVSysVar::setANGBASE(0);
  EXPECT_NEAR(zvarray::AngleFromRemembered(), 120 * kDegree, 1e-12);
  zvcoreResetHost();
}

// Whole turns beyond a 32-bit count still reduce to the right remainder.
TEST(RememberedAngle, HugeAnglesReduceSoundly) {
  zvcoreResetHost();
  const double turns = 3.0e9;
  const double angle = turns * 2 * std::numbers::pi + 1.0;
  // Near 1.9e10 doubles lie about 3.8e-6 apart, so the remainder of the rounded angle is expected,
  // not exactly 1.0.
  const double expected = std::fmod(angle, 2 * std::numbers::pi);
  EXPECT_NEAR(zvarray::AngleToRemembered(angle), expected, 1e-6);
  // At 2^60 neighbouring doubles are 256 apart, many turns, so no direction is left and exactly
  // zero is expected.
  EXPECT_DOUBLE_EQ(zvarray::AngleToRemembered(std::ldexp(1.0, 60)), 0.0);
  zvcoreResetHost();
}

}  // namespace
