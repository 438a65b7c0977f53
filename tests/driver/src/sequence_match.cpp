// Comparing a recorded message order with an expected table, ok_sequence style.
#include <cstdio>

#include "zvtest/message_recorder.h"

namespace zvtest {
namespace {

bool matches(const ExpectedMessage& expected, const RecordedMessage& actual) {
  if (expected.message != actual.message) return false;
  if (expected.window && actual.window != expected.window) return false;
  if ((expected.flags & kWParam) && expected.wParam != actual.wParam) return false;
  if ((expected.flags & kLParam) && expected.lParam != actual.lParam) return false;
  return true;
}

std::string hex(unsigned long long value) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%llX", value);
  return text;
}

std::string line(const RecordedMessage& actual) {
  return actual.window + ": " + messageName(actual.message) + " wParam=" + hex(actual.wParam) +
         " lParam=" + hex(static_cast<unsigned long long>(actual.lParam));
}

std::string line(const ExpectedMessage& expected) {
  std::string text =
      std::string(expected.window ? expected.window : "*") + ": " + messageName(expected.message);
  if (expected.flags & kWParam) text += " wParam=" + hex(expected.wParam);
  if (expected.flags & kLParam)
    text += " lParam=" + hex(static_cast<unsigned long long>(expected.lParam));
  if (expected.flags & kOptional) text += " (optional)";
  return text;
}

template <typename Entry>
std::string listing(const std::vector<Entry>& entries, size_t marked) {
  std::string text;
  for (size_t i = 0; i < entries.size(); ++i)
    text += (i == marked ? "  >> " : "     ") + std::to_string(i) + " " + line(entries[i]) + "\n";
  if (entries.empty()) text += "     (nothing)\n";
  return text;
}

}  // namespace

testing::AssertionResult sequenceMatches(const std::vector<RecordedMessage>& actual,
                                         const std::vector<ExpectedMessage>& expected,
                                         const std::string& context) {
  size_t a = 0, e = 0;
  while (e < expected.size()) {
    if (a < actual.size() && matches(expected[e], actual[a])) {
      ++a;
      ++e;
    } else if (expected[e].flags & kOptional) {
      ++e;
    } else {
      break;
    }
  }
  if (e == expected.size() && a == actual.size()) return testing::AssertionSuccess();

  std::string why =
      e < expected.size()
          ? (a < actual.size() ? "expected entry " + std::to_string(e) + " but recorded entry " +
                                     std::to_string(a) + " differs"
                               : "expected entry " + std::to_string(e) + " is missing at the end")
          : "recorded entry " + std::to_string(a) + " is not expected";
  return testing::AssertionFailure()
         << context << ": message order differs: " << why << "\nexpected:\n"
         << listing(expected, e) << "recorded:\n"
         << listing(actual, a);
}

}  // namespace zvtest
