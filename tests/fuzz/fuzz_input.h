// Turns a fuzzer's bytes into typed text and a number, and stops the run on a broken
// property so that libFuzzer keeps the input.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace fuzz_input {

// One character per byte: ASCII and the Latin-1 letters beyond it.
inline std::wstring textOf(const uint8_t* data, size_t size) {
  return std::wstring(data, data + size);
}

// The first eight bytes as a double, when there are eight.
inline bool numberOf(const uint8_t* data, size_t size, double& value) {
  if (size < sizeof value) return false;
  std::memcpy(&value, data, sizeof value);
  return true;
}

inline void require(bool holds, const char* property, const std::wstring& text) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s for text \"%ls\"\n", property, text.c_str());
  std::abort();
}

}  // namespace fuzz_input
