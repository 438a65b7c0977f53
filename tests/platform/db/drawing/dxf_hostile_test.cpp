// Hostile DXF text that broke the property of the native fuzz target (tools/fuzz.sh), each
// kept as a seed in tests/fuzz/seeds/dxf: what opens saves and reopens to the same
// drawing, and what is refused names its line.
#include <gtest/gtest.h>
#include <cctype>
#include <memory>
#include <ostream>
#include <string>
#include "sample_drawing.h"

namespace {

using zvdbtest::dump;
using zvdbtest::utf8;

struct HostileCase {
  const char* name;
  std::string text;
  // Empty: the text opens; otherwise how its refusal starts.
  std::wstring refusal;
};

void PrintTo(const HostileCase& hostile, std::ostream* out) { *out << hostile.name; }

std::string entities(const std::string& body) {
  return "  0\nSECTION\n  2\nENTITIES\n" + body + "  0\nENDSEC\n  0\nEOF\n";
}

const HostileCase kCases[] = {
    // Degrees a double just holds, which the saved text wrote with more digits than a
    // double could read back.
    {"arc at the largest angle",
     entities("  0\nARC\n 10\n0\n 20\n0\n 40\n1\n 50\n1.7976931348623157e308\n "
              "51\n-1.7976931348623157e308\n"),
     L""},
    {"text turned by the largest angle",
     entities("  0\nTEXT\n 10\n0\n 20\n0\n 40\n1\n  1\nx\n 50\n1.7976931348623157e308\n"), L""},
    {"angle base of the largest angle",
     "  0\nSECTION\n  2\nHEADER\n  9\n$ANGBASE\n 50\n1.7976931348623157e+308\n  9\n$SNAPANG\n "
     "50\n-1.7e308\n"
     "  0\nENDSEC\n  0\nEOF\n",
     L""},
    {"angle beyond every double in radians",
     entities("  0\nARC\n 10\n0\n 20\n0\n 40\n1\n 50\n1.1e310\n 51\n0\n"),
     L"line 14: \"1.1e310\" in group 50"},
};

class HostileDxf : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileDxf, OpensAndReopensTheSameOrIsRefusedWithItsLine) {
  const HostileCase& hostile = GetParam();
  std::unique_ptr<ZvDbDatabase> read;
  ZvDbDxfReport report;
  const ZvDb::Status status = zvdbReadDxfText(hostile.text, read, report);
  if (!hostile.refusal.empty()) {
    EXPECT_EQ(status, ZvDb::kInvalidDxf);
    EXPECT_EQ(read, nullptr);
    EXPECT_EQ(report.error.compare(0, hostile.refusal.size(), hostile.refusal), 0)
        << utf8(report.error);
    return;
  }
  ASSERT_EQ(status, ZvDb::kOk) << utf8(report.error);
  const std::string saved = dump(*read);
  std::unique_ptr<ZvDbDatabase> reopened;
  ASSERT_EQ(zvdbReadDxfText(saved, reopened, report), ZvDb::kOk) << utf8(report.error);
  EXPECT_TRUE(report.skipped.empty());
  EXPECT_EQ(dump(*reopened), saved);
}

INSTANTIATE_TEST_SUITE_P(BrokeTheFuzzProperty, HostileDxf, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<HostileCase>& info) {
                           std::string name;
                           for (const char* c = info.param.name; *c; ++c)
                             name += std::isalnum(*c) ? *c : '_';
                           return name;
                         });

}  // namespace
