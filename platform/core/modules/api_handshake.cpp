// The host's side of the version handshake: fresh challenges each time, answers checked
// against the host's own run of the shared mixing.
#include "api_handshake.h"
#include <windows.h>
#include <cstdint>
#include "zvcore_api_version.h"

namespace zvcore {

namespace {

// Two non-zero challenges that differ from load to load, so that fixed answers fail.
void makeChallenges(std::int32_t challenges[2]) {
  static std::uint32_t counter = 0;
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  std::uint32_t seed = static_cast<std::uint32_t>(now.QuadPart) ^ (++counter * 0x9E3779B9u);
  for (int i = 0; i < 2; ++i) {
    seed = seed * 1664525u + 1013904223u;
    challenges[i] = static_cast<std::int32_t>(seed | 1u);
  }
}

}  // namespace

bool apiVersionAccepted(GetApiVersionFunction getApiVersion) {
  std::int32_t challenges[2];
  makeChallenges(challenges);
  const std::int32_t questions[3] = {challenges[0], challenges[1], 0};
  std::uint32_t running = 0;
  for (std::int32_t question : questions) {
    const std::int32_t expected = zvApiVersionStep(running, question);
    if (getApiVersion(question) != expected) return false;
  }
  return true;
}

}  // namespace zvcore
