// The shared version mixing as a module runs it.
#include <gtest/gtest.h>
#include <cstdint>
#include "zvcore_api_version.h"

namespace {

// The tests step the mixing through running values they own: a value of zero gives the plain
// version, and later answers depend on the arguments mixed in before.
TEST(ApiVersionMixing, FirstAnswerIsTheVersionWhateverTheArgument) {
  for (std::int32_t argument : {0, 1, -1, 0x12345678, INT32_MIN}) {
    std::uint32_t running = 0;
    EXPECT_EQ(zvApiVersionStep(running, argument), 0x150000) << argument;
  }
}

TEST(ApiVersionMixing, LaterAnswersDependOnEveryArgument) {
  std::uint32_t a = 0, b = 0;
  zvApiVersionStep(a, 7);
  zvApiVersionStep(b, 8);
  // Both sides are given 100 here, so a difference can only come from the earlier 7 and 8.
  EXPECT_NE(zvApiVersionStep(a, 100), zvApiVersionStep(b, 100)) << "the first argument counts";
  std::uint32_t c = 0, d = 0;
  zvApiVersionStep(c, 7);
  zvApiVersionStep(d, 7);
  EXPECT_NE(zvApiVersionStep(c, 100), zvApiVersionStep(d, 101)) << "the later argument counts";
}

TEST(ApiVersionMixing, ZeroArgumentResetsAfterAnswering) {
  std::uint32_t running = 0;
  zvApiVersionStep(running, 5);
  const std::int32_t answer = zvApiVersionStep(running, 0);
  EXPECT_NE(answer, 0x150000) << "the answer is taken before the reset";
  EXPECT_EQ(running, 0u);
  // With the running value back at zero, the next call counts as a first one, whatever its
  // argument.
  EXPECT_EQ(zvApiVersionStep(running, 9), 0x150000);
}

}  // namespace
