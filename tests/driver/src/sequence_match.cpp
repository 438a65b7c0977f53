// Comparing a recorded message order with an expected table, ok_sequence style.
#include <cstdio>

#include "zvtest/message_recorder.h"

namespace zvtest {
namespace {

// Compares recorded messages with an expected table and explains the first difference. compare()
// walks both lists with this test, which looks at the message, the window if one is named, and
// only those parameters whose flag is set; optional and never entries are dealt with by the
// callers. sequenceMatches() compares the whole recording, whereas sequenceMatchesAmongExpected()
// first drops the entries that fit nothing in the table. On a mismatch both print the two lists
// with the place marked.
bool matches(const ExpectedMessage& expected, const RecordedMessage& actual) {
  if (expected.message != actual.message) return false;
  if (expected.window && actual.window != expected.window) return false;
  if ((expected.flags & kWParam) && expected.wParam != actual.wParam) return false;
  if ((expected.flags & kLParam) && expected.lParam != actual.lParam) return false;
  return true;
}

// flags: 0 for any entry, else only entries with one of these flags.
bool matchesAny(const std::vector<ExpectedMessage>& expected, const RecordedMessage& actual,
                unsigned flags = 0) {
  for (const ExpectedMessage& entry : expected)
    if ((!flags || (entry.flags & flags)) && matches(entry, actual)) return true;
  return false;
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
  // Shows only what is compared: a star stands for any window, and a parameter without its flag is
  // left out.
  std::string text =
      std::string(expected.window ? expected.window : "*") + ": " + messageName(expected.message);
  if (expected.flags & kWParam) text += " wParam=" + hex(expected.wParam);
  if (expected.flags & kLParam)
    text += " lParam=" + hex(static_cast<unsigned long long>(expected.lParam));
  if (expected.flags & kOptional) text += " (optional)";
  if (expected.flags & kNever) text += " (never)";
  return text;
}

// skipped[i]: the entry did not take part in the comparison.
template <typename Entry>
std::string listing(const std::vector<Entry>& entries, size_t marked,
                    const std::vector<bool>& skipped = {}) {
  std::string text;
  for (size_t i = 0; i < entries.size(); ++i) {
    // The list of skipped entries may be shorter than the entries, and is empty by default, so the
    // index is checked first.
    const bool skip = i < skipped.size() && skipped[i];
    // A mark equal to the number of entries points past the end, and then no line is marked.
    text += (i == marked ? "  >> " : "     ") + std::to_string(i) + " " + line(entries[i]) +
            (skip ? " (does not count)" : "") + "\n";
  }
  if (entries.empty()) text += "     (nothing)\n";
  return text;
}

struct Mismatch {
  size_t actual;    // the first recorded entry not consumed
  size_t expected;  // the first expected entry not met
  bool found;
};

// Walks both in order; optional entries may be skipped, kNever entries never match.
Mismatch compare(const std::vector<RecordedMessage>& actual,
                 const std::vector<ExpectedMessage>& expected) {
  // With A, B (optional), C expected and A, C recorded, A is met, B does not fit C and is passed
  // over, and C is met, so both lists end together. A match is taken at once and never undone: if
  // the table has A (optional), A and only one A was recorded, the optional entry takes it and the
  // second is reported missing.
  size_t a = 0, e = 0;
  while (e < expected.size()) {
    if (expected[e].flags & kNever) {
      ++e;
    } else if (a < actual.size() && matches(expected[e], actual[a])) {
      ++a;
      ++e;
    } else if (expected[e].flags & kOptional) {
      ++e;
    } else {
      break;
    }
  }
  // Anything left on either side is a mismatch: an expected entry not met, or recorded entries
  // after the table has ended.
  return {a, e, e < expected.size() || a < actual.size()};
}

std::string reason(const Mismatch& m, size_t expectedCount, size_t actualCount,
                   const std::string& recordedEntry) {
  // The order matters: once the table is used up there is no expected entry to name, so that case
  // comes before the two that name one.
  if (m.expected >= expectedCount) return "recorded entry " + recordedEntry + " is not expected";
  if (m.actual >= actualCount)
    return "expected entry " + std::to_string(m.expected) + " is missing at the end";
  return "expected entry " + std::to_string(m.expected) + " but recorded entry " + recordedEntry +
         " differs";
}

}  // namespace

testing::AssertionResult sequenceMatches(const std::vector<RecordedMessage>& actual,
                                         const std::vector<ExpectedMessage>& expected,
                                         const std::string& context) {
  const Mismatch m = compare(actual, expected);
  if (!m.found) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << context << ": message order differs: "
         << reason(m, expected.size(), actual.size(), std::to_string(m.actual)) << "\nexpected:\n"
         << listing(expected, m.expected) << "recorded:\n"
         << listing(actual, m.actual);
}

testing::AssertionResult sequenceMatchesAmongExpected(const std::vector<RecordedMessage>& actual,
                                                      const std::vector<ExpectedMessage>& expected,
                                                      const std::string& context) {
  std::vector<RecordedMessage> counted;
  std::vector<size_t> countedAt;  // index of each counted entry in the whole recording
  std::vector<bool> skipped(actual.size());
  for (size_t i = 0; i < actual.size(); ++i) {
    // Never entries take part in this test too. A forbidden message therefore stays in the
    // comparison and stops the walk, instead of being dropped as unrelated.
    skipped[i] = !matchesAny(expected, actual[i]);
    if (skipped[i]) continue;
    counted.push_back(actual[i]);
    countedAt.push_back(i);
  }
  const Mismatch m = compare(counted, expected);
  if (!m.found) return testing::AssertionSuccess();
  // Looks only at the entry where the walk stopped, to give a forbidden message a clearer reason
  // than a plain difference.
  const bool forbidden =
      m.actual < counted.size() && matchesAny(expected, counted[m.actual], kNever);
  // Turns the position among the counted entries back into one in the full recording. With X, A, B
  // recorded and X not in the table, countedAt is 1, 2, so a stop at counted entry 1 marks
  // recorded entry 2. If all counted entries were used up, nothing is marked.
  const size_t marked = m.actual < counted.size() ? countedAt[m.actual] : actual.size();
  return testing::AssertionFailure()
         << context << ": message order differs: "
         << (forbidden ? "recorded entry " + std::to_string(marked) + " must never come"
                       : reason(m, expected.size(), counted.size(), std::to_string(marked)))
         << "\nexpected:\n"
         << listing(expected, m.expected) << "recorded:\n"
         << listing(actual, marked, skipped);
}

}  // namespace zvtest
