// The programming-interface version handshake between the host and a module, shared
// by both sides so that their mixing is the same by construction.
//
// A module exports
//   extern "C" __declspec(dllexport) int zvrxGetApiVersion(int value);
// and keeps one 32-bit running value, 0 while loaded, and answers with
// zvApiVersionStep(running, value):
//   - running value 0: the answer is ZV_API_VERSION; the running value starts from the
//     argument, mixed with the built-in table;
//   - otherwise the running value is combined with the argument; the result is both
//     the new running value and the answer;
//   - an argument of 0 resets the running value to 0 after the answer.
// When the host loads a module it asks three times, with two non-zero challenges and
// then 0, runs the same steps on its own copy, and refuses (unloads, with a message on
// the command line) a module whose answers differ. The last call leaves the module's
// running value at 0 again. A module without the export is accepted.
#pragma once
#include <cstdint>

constexpr std::int32_t ZV_API_VERSION = 0x150000;

// Built-in data of the mixing; host and module must use these values.
constexpr std::uint32_t ZV_API_MIX_TABLE[4] = {0x9E3779B9u, 0x85EBCA6Bu, 0xC2B2AE35u, 0x27D4EB2Fu};

constexpr std::uint32_t zvApiRotateLeft(std::uint32_t value, unsigned bits) {
  return (value << bits) | (value >> (32u - bits));
}

// The running value after a first call with this argument.
constexpr std::uint32_t zvApiMixStart(std::uint32_t argument) {
  std::uint32_t v = argument ^ ZV_API_MIX_TABLE[argument & 3u];
  v = zvApiRotateLeft(v * ZV_API_MIX_TABLE[1], 13);
  return v ^ ZV_API_MIX_TABLE[2];
}

// The running value after a later call with this argument.
constexpr std::uint32_t zvApiMixNext(std::uint32_t running, std::uint32_t argument) {
  std::uint32_t v = zvApiRotateLeft(running ^ argument, 7);
  v = v * ZV_API_MIX_TABLE[3] + ZV_API_MIX_TABLE[running & 3u];
  return v ^ (v >> 16);
}

// One call of zvrxGetApiVersion: the answer, with the running value updated.
constexpr std::int32_t zvApiVersionStep(std::uint32_t& running, std::int32_t argument) {
  const std::uint32_t arg = static_cast<std::uint32_t>(argument);
  std::int32_t answer;
  if (running == 0) {
    answer = ZV_API_VERSION;
    running = zvApiMixStart(arg);
  } else {
    running = zvApiMixNext(running, arg);
    answer = static_cast<std::int32_t>(running);
  }
  if (argument == 0) running = 0;
  return answer;
}
