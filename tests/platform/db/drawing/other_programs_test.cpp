// Drawings that ezdxf wrote in R12, R2000 and R2018 (other_programs.py, run before this
// test): read with the polylines, bulges and closed flags they hold and their texts in the
// file's encoding, what is left out named once per kind with its count, and saved back for
// ezdxf to compare with the original.
#include <gtest/gtest.h>
#include <windows.h>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include "zvdb.h"

namespace {

// Each name is the test's parameter and the base name of its files: "r12" reads
// other_programs\r12.dxf and r12.expect and saves r12-saved.dxf. The paths are relative, so the
// test depends on the directory it is run from.
const char* const kNames[] = {"r12", "r2000", "r2018", "r2000-cyrillic", "r2004-japanese"};

struct ExpectedPolyline {
  bool closed = false;
  std::vector<ZvGePoint3d> vertices;
  std::vector<double> bulges;
};

struct Expected {
  // Stays 0 when the .expect file cannot be read, which the test takes as the sign that there are
  // no expectations.
  size_t entities = 0;
  std::vector<ExpectedPolyline> polylines;
  std::wstring layer, text;
  std::vector<std::wstring> skippedStarts;
};

// The first call measures and the second fills the string. The length is passed explicitly, so no
// terminator is counted; for empty text both calls convert nothing and the result is empty.
std::wstring fromUtf8(const std::string& text) {
  const int size =
      MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
  return wide;
}

// An empty field between two tabs is kept, but one after a last tab is not: "layer" followed by a
// tab gives one field, and at(1) on it throws. An empty line gives no fields.
std::vector<std::string> fieldsOf(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
  return fields;
}

// Field 0 is the keyword, field 1 the closed flag, and each further field one vertex as "x y z
// bulge". Fields "polyline", "1", "0 0 0 0.5", "2 0 0 0" give a closed polyline of two vertices
// with the bulges 0.5 and 0.
ExpectedPolyline polylineOf(const std::vector<std::string>& fields) {
  ExpectedPolyline polyline;
  polyline.closed = fields.at(1) == "1";
  for (size_t i = 2; i < fields.size(); ++i) {
    std::stringstream numbers(fields[i]);
    ZvGePoint3d vertex;
    double bulge = 0;
    numbers >> vertex.x >> vertex.y >> vertex.z >> bulge;
    polyline.vertices.push_back(vertex);
    polyline.bulges.push_back(bulge);
  }
  return polyline;
}

// The .expect file that other_programs.py wrote beside the drawing.
Expected expectedOf(const std::string& path) {
  Expected expected;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    const std::vector<std::string> fields = fieldsOf(line);
    if (fields.empty()) continue;
    if (fields[0] == "entities") expected.entities = std::stoul(fields.at(1));
    if (fields[0] == "polyline") expected.polylines.push_back(polylineOf(fields));
    if (fields[0] == "layer") expected.layer = fromUtf8(fields.at(1));
    if (fields[0] == "text") expected.text = fromUtf8(fields.at(1));
    // Kept in file order, because the test compares them with the report index by index.
    if (fields[0] == "skipped") expected.skippedStarts.push_back(fromUtf8(fields.at(1)));
  }
  return expected;
}

std::vector<ExpectedPolyline> polylinesOf(const ZvDbDatabase& database) {
  std::vector<ExpectedPolyline> found;
  for (const ZvDbObjectId& id : database.entityIds()) {
    ZvDbPolyline* polyline = nullptr;
    // What does not open as a polyline is passed over, so the result holds the polylines in the
    // order of entityIds(). The values are copied before close(), after which the pointer must not
    // be used.
    if (zvdbOpenObject(polyline, id, ZvDb::kForRead) != ZvDb::kOk) continue;
    found.push_back({polyline->isClosed(), polyline->vertices(), polyline->bulges()});
    polyline->close();
  }
  return found;
}

std::vector<std::wstring> textsOf(const ZvDbDatabase& database) {
  std::vector<std::wstring> found;
  for (const ZvDbObjectId& id : database.entityIds()) {
    ZvDbText* text = nullptr;
    if (zvdbOpenObject(text, id, ZvDb::kForRead) != ZvDb::kOk) continue;
    found.push_back(text->textString());
    text->close();
  }
  return found;
}

// Widens byte by byte, which is right for the ASCII file names used here. Text with other
// characters needs fromUtf8, since each byte of a UTF-8 sequence would become a character of its
// own.
std::wstring wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

class OtherPrograms : public ::testing::TestWithParam<const char*> {};

TEST_P(OtherPrograms, DrawingIsReadWithItsArcsAndWhatIsLeftOutIsNamedOnce) {
  const std::string name = GetParam();
  const Expected expected = expectedOf("other_programs\\" + name + ".expect");
  ASSERT_GT(expected.entities, 0u) << "other_programs.py wrote no expectations for " << name;
  std::unique_ptr<ZvDbDatabase> database;
  ZvDbDxfReport report;
  ASSERT_EQ(zvdbReadDxf(wide("other_programs\\" + name + ".dxf").c_str(), database, report),
            ZvDb::kOk)
      << std::string(report.error.begin(), report.error.end());
  EXPECT_EQ(database->entityIds().size(), expected.entities);

  // Texts in the file's encoding: the code page its header names up to R2004, UTF-8 from
  // R2007 on.
  EXPECT_FALSE(database->layerId(expected.layer).isNull());
  // Comparing whole lists also checks that the drawing holds exactly one text.
  EXPECT_EQ(textsOf(*database), std::vector<std::wstring>{expected.text});

  const std::vector<ExpectedPolyline> polylines = polylinesOf(*database);
  // Must stop the test on a difference, because the loop below indexes both lists with the same i.
  ASSERT_EQ(polylines.size(), expected.polylines.size());
  for (size_t i = 0; i < polylines.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "polyline " << i);
    EXPECT_EQ(polylines[i].closed, expected.polylines[i].closed);
    // Compared without tolerance: the decimals in the .expect file must parse to the very doubles
    // read from the drawing.
    EXPECT_EQ(polylines[i].vertices, expected.polylines[i].vertices);
    EXPECT_EQ(polylines[i].bulges, expected.polylines[i].bulges);
  }

  // One line for each kind of loss, in the report's order.
  ASSERT_EQ(report.skipped.size(), expected.skippedStarts.size());
  for (size_t i = 0; i < report.skipped.size(); ++i) {
    // rfind from position 0 can match at the start alone, so 0 means that the line begins with the
    // expected words. What follows them, such as the count, is not compared.
    EXPECT_EQ(report.skipped[i].rfind(expected.skippedStarts[i], 0), 0u)
        << std::string(report.skipped[i].begin(), report.skipped[i].end());
  }

  std::wstring error;
  // Here the write just has to succeed; the content of the saved file is compared outside this
  // test.
  EXPECT_EQ(zvdbWriteDxf(*database, wide("other_programs\\" + name + "-saved.dxf").c_str(), error),
            ZvDb::kOk);
}

INSTANTIATE_TEST_SUITE_P(Releases, OtherPrograms, ::testing::ValuesIn(kNames));

}  // namespace
