// DXF files: round trips to the byte, what a reader of other programs' files must take,
// errors that name their line, and saves that never destroy the previous file.
#include <gtest/gtest.h>
#include <windows.h>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>
#include "database_header.h"
#include "sample_drawing.h"

namespace {

using zvdbtest::dump;
using zvdbtest::utf8;

// The folder is relative, so the samples land under the directory the tests run in.
// AFailedSaveKeepsThePreviousFile also searches this folder for leftover temporary files, so it
// must stay the place where the saves go.
const wchar_t kSamples[] = L"dxf_samples";

std::wstring samplePath(const wchar_t* name) {
  // The result is ignored on purpose: the call fails when the folder already exists, which is the
  // normal case after the first test. Creating it on each call lets any test run alone or in any
  // order.
  CreateDirectoryW(kSamples, nullptr);
  return std::wstring(kSamples) + L"\\" + name;
}

std::string fileBytes(const std::wstring& path) {
  // Binary mode matters: a text-mode stream on Windows would turn CRLF into LF and could stop at a
  // Ctrl-Z byte, so a wrong line end would go unseen. A file that cannot be opened gives an empty
  // string here, which then fails the comparison with "previous" or with a dump.
  std::ifstream file(path.c_str(), std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

void writeBytes(const std::wstring& path, const std::string& bytes) {
  // The stream is a temporary, so it is flushed and closed at the end of this statement. The save
  // that follows can therefore replace the file without meeting a handle still open from here.
  // Earlier content is truncated.
  std::ofstream(path.c_str(), std::ios::binary) << bytes;
}

// What ezdxf must find in a file we wrote, for the check script beside this test.
void writeExpectations(const ZvDbDatabase& db, const std::wstring& path) {
  // The result is one tab-separated record a line, the first field telling its sort: layer, text,
  // count or header. An object that cannot be opened is passed over, not reported, so a missing
  // record shows up only in the check that reads this file.
  std::ostringstream out;
  for (const ZvDbObjectId& id : db.layerIds()) {
    ZvDbLayerTableRecord* layer = nullptr;
    if (zvdbOpenObject(layer, id, ZvDb::kForRead) != ZvDb::kOk) continue;
    // The three flags are written as 0 or 1, since the stream has no boolalpha set. A locked layer
    // of colour 5 named Walls gives "layer, Walls, 5, 0, 0, 1" with tabs between the fields.
    out << "layer\t" << utf8(layer->name()) << '\t' << layer->colorIndex() << '\t' << layer->isOff()
        << '\t' << layer->isFrozen() << '\t' << layer->isLocked() << '\n';
    layer->close();
  }
  // The map keeps the count records sorted by kind, whatever the order of the entities. A kind
  // gets its entry on the first match, so one that does not occur has no record at all rather than
  // a count of 0.
  std::map<std::string, int> counts;
  for (const ZvDbObjectId& id : db.entityIds()) {
    ZvDbEntity* entity = nullptr;
    if (zvdbOpenObject(entity, id, ZvDb::kForRead) != ZvDb::kOk) continue;
    // Texts are written as they are met, so their records follow the order of the drawing and come
    // before the counts, which can be written only after the loop.
    if (auto text = dynamic_cast<ZvDbText*>(entity))
      out << "text\t" << utf8(text->textString()) << '\n';
    const wchar_t* name = entity->isA()->name();
    const std::pair<const wchar_t*, const char*> kinds[] = {
        {L"ZvDbLine", "LINE"},         {L"ZvDbCircle", "CIRCLE"}, {L"ZvDbArc", "ARC"},
        {L"ZvDbPolyline", "POLYLINE"}, {L"ZvDbText", "TEXT"},     {L"ZvDbPoint", "POINT"}};
    // The class name is wrapped in a wstring because comparing two wchar_t pointers would compare
    // addresses, not letters. A class that is not in the table is left uncounted without notice,
    // so a new kind of entity needs a row here.
    for (const auto& [cls, kind] : kinds) {
      if (std::wstring(name) == cls) ++counts[kind];
    }
    entity->close();
  }
  for (const auto& [kind, count] : counts) out << "count\t" << kind << '\t' << count << '\n';
  const zvdb::DrawingHeader& h = zvdbDatabaseHeader(db);
  out << "header\t$LUNITS\t" << h.lunits << "\nheader\t$AUNITS\t" << h.aunits
      << "\nheader\t$LIMCHECK\t" << h.limcheck << "\nheader\t$ANGDIR\t" << h.angdir << '\n';
  writeBytes(path, out.str());
}

// Each part becomes one line, and a DXF group takes two: its code, then its value. Parts must
// therefore come in pairs unless a test wants a broken file, and the part at index n stands on
// line n + 1, which is how the expected line numbers below are found.
std::string lines(std::initializer_list<const char*> parts) {
  std::string text;
  for (const char* part : parts) text += std::string(part) + "\n";
  return text;
}

// The file of just these groups in its ENTITIES section, from line 5.
std::string entities(std::initializer_list<const char*> body) {
  std::string text = lines({"  0", "SECTION", "  2", "ENTITIES"});
  text += lines(body);
  return text + lines({"  0", "ENDSEC", "  0", "EOF"});
}

TEST(DxfRoundTrip, WriteReadWriteGivesTheSameBytes) {
  ZvDbDatabase db;
  zvdbtest::fillSampleDrawing(db);
  // The text is kept before the read, and the drawing built from it is dumped again. Any value
  // that loses a digit, any changed order and any dropped entity makes the two strings differ.
  std::string first = dump(db);
  std::unique_ptr<ZvDbDatabase> read;
  ZvDbDxfReport report;
  ASSERT_EQ(zvdbReadDxfText(first, read, report), ZvDb::kOk) << utf8(report.error);
  EXPECT_TRUE(report.skipped.empty());
  EXPECT_EQ(dump(*read), first);
  // Building the drawing while reading must not count as something to undo; otherwise an undo
  // straight after opening could take the file's own content away.
  EXPECT_EQ(read->undoRecordCount(), 0u);
}

// Identical bytes could hide a field that is never written; these are read back.
TEST(DxfRoundTrip, EveryValueComesBack) {
  ZvDbDatabase db;
  zvdbtest::fillSampleDrawing(db);
  std::unique_ptr<ZvDbDatabase> read;
  ZvDbDxfReport report;
  ASSERT_EQ(zvdbReadDxfText(dump(db), read, report), ZvDb::kOk);

  const zvdb::DrawingHeader& h = zvdbDatabaseHeader(*read);
  EXPECT_EQ(h.lunits, 4);
  EXPECT_EQ(h.luprec, 3);
  EXPECT_EQ(h.aunits, 1);
  EXPECT_EQ(h.auprec, 2);
  // Angles are compared exactly, not with a tolerance. They pass through degrees in the file, and
  // pi / 7 has no short form in degrees, so this holds only if the text carries enough digits to
  // give back the same double.
  EXPECT_EQ(h.angbase, std::numbers::pi / 7);
  EXPECT_EQ(h.angdir, 1);
  EXPECT_EQ(h.limcheck, 1);
  EXPECT_EQ(read->limmin(), (ZvGePoint2d{-1.25, 0.1}));
  EXPECT_EQ(read->limmax(), (ZvGePoint2d{420, 297.3}));
  EXPECT_EQ(h.snapang, 0.3);

  ZvDbLayerTableRecord* layer = nullptr;
  // Layers are looked up by name in the drawing just read, because the ids from filling the sample
  // belong to the other database.
  ASSERT_EQ(zvdbOpenObject(layer, read->layerId(L"Walls"), ZvDb::kForRead), ZvDb::kOk);
  EXPECT_EQ(layer->colorIndex(), 5);
  // Walls is only locked, while Hidden below is off and frozen but not locked. Between them each
  // flag is seen both set and clear, so a flag written in the place of another would be noticed.
  EXPECT_TRUE(layer->isLocked() && !layer->isOff() && !layer->isFrozen());
  layer->close();
  ASSERT_EQ(zvdbOpenObject(layer, read->layerId(L"Hidden"), ZvDb::kForRead), ZvDb::kOk);
  EXPECT_EQ(layer->colorIndex(), 3);
  EXPECT_TRUE(!layer->isLocked() && layer->isOff() && layer->isFrozen());
  layer->close();

  // The indexes below rely on the entities coming back in the order in which fillSampleDrawing
  // added them. The size is asserted first, which ends the test before an index could run past the
  // end. A change to the sample drawing means changing these indexes too.
  std::vector<ZvDbObjectId> ids = read->entityIds();
  ASSERT_EQ(ids.size(), 7u);
  ZvDbCircle* circle = nullptr;
  ASSERT_EQ(zvdbOpenObject(circle, ids[1], ZvDb::kForRead), ZvDb::kOk);
  EXPECT_EQ(circle->radius(), 2.0 / 3);
  EXPECT_EQ(circle->colorIndex(), 1);
  EXPECT_EQ(circle->layerId(), read->layerId(L"Walls"));
  circle->close();
  ZvDbArc* arc = nullptr;
  ASSERT_EQ(zvdbOpenObject(arc, ids[2], ZvDb::kForRead), ZvDb::kOk);
  EXPECT_EQ(arc->startAngle(), std::numbers::pi / 3);
  EXPECT_EQ(arc->endAngle(), 1.9 * std::numbers::pi);
  arc->close();
  ZvDbPolyline* polyline = nullptr;
  ASSERT_EQ(zvdbOpenObject(polyline, ids[3], ZvDb::kForRead), ZvDb::kOk);
  EXPECT_TRUE(polyline->isClosed());
  // This polyline is flat, with the same z of 2.5 at each vertex; the next one has a different z
  // at each, 0, 1e-9 and -7. Both forms must survive, and the 1e-9 must not be rounded away to
  // make the second one flat.
  EXPECT_EQ(polyline->vertices(),
            (std::vector<ZvGePoint3d>{{0, 0, 2.5}, {4, 0, 2.5}, {4, 3, 2.5}}));
  polyline->close();
  ASSERT_EQ(zvdbOpenObject(polyline, ids[4], ZvDb::kForRead), ZvDb::kOk);
  EXPECT_FALSE(polyline->isClosed());
  EXPECT_EQ(polyline->vertices(), (std::vector<ZvGePoint3d>{{1, 1, 0}, {2, 2, 1e-9}, {3, 1, -7}}));
  EXPECT_EQ(polyline->colorIndex(), 0);
  polyline->close();
  ZvDbText* text = nullptr;
  ASSERT_EQ(zvdbOpenObject(text, ids[5], ZvDb::kForRead), ZvDb::kOk);
  // The text joins three cases: a letter that the Western code page has, the sign U+2126 that it
  // lacks and that needs an escape, and a plain backslash that must not be taken for the start of
  // one.
  EXPECT_EQ(text->textString(), L"Caf\u00e9 \u2126 a\\b");
  EXPECT_EQ(text->rotation(), 0.7);
  EXPECT_EQ(text->height(), 0.35);
  EXPECT_EQ(text->colorIndex(), 255);
  text->close();
  ZvDbPoint* point = nullptr;
  ASSERT_EQ(zvdbOpenObject(point, ids[6], ZvDb::kForRead), ZvDb::kOk);
  EXPECT_EQ(point->position(), (ZvGePoint3d{1e-300, 0.0, 1e15}));
  // The sign needs its own check, because -0.0 == 0.0 is true and the comparison of points above
  // would accept a zero that had lost its minus.
  EXPECT_TRUE(std::signbit(point->position().y));
  point->close();
}

TEST(DxfFiles, SavedDrawingReadsBackTheSame) {
  ZvDbDatabase db;
  zvdbtest::fillSampleDrawing(db);
  std::wstring path = samplePath(L"sample.dxf");
  std::wstring error;
  ASSERT_EQ(zvdbWriteDxf(db, path.c_str(), error), ZvDb::kOk) << utf8(error);
  // This is reached only after a successful save, since the ASSERT above returns from the test.
  // The two files form a pair by name, sample.dxf and sample.expect.
  writeExpectations(db, samplePath(L"sample.expect"));
  std::unique_ptr<ZvDbDatabase> read;
  ZvDbDxfReport report;
  ASSERT_EQ(zvdbReadDxf(path.c_str(), read, report), ZvDb::kOk) << utf8(report.error);
  EXPECT_EQ(dump(*read), dump(db));
  // The file must hold exactly the bytes of the dump. This also catches a writer that opens its
  // file in text mode, which reading the file back could not show, as the reader takes CRLF line
  // ends too.
  EXPECT_EQ(fileBytes(path), dump(db));
}

TEST(DxfFiles, AnEmptyDrawingIsAFileToo) {
  // Nothing is added, so the expectations hold no text or count records, only those of the layers
  // and the header. The pair lets the check script judge a file whose drawing has no entities.
  ZvDbDatabase db;
  std::wstring path = samplePath(L"empty.dxf");
  std::wstring error;
  ASSERT_EQ(zvdbWriteDxf(db, path.c_str(), error), ZvDb::kOk);
  writeExpectations(db, samplePath(L"empty.expect"));
}

TEST(DxfFiles, AFailedSaveKeepsThePreviousFile) {
  std::wstring path = samplePath(L"keep.dxf");
  writeBytes(path, "previous");
  ZvDbDatabase db;
  // A folder where the file should be: the new text is written whole beside it, but
  // cannot take its place.
  std::wstring folder = samplePath(L"a_folder");
  // The folder may be there from an earlier run; the call then fails and the result is ignored, as
  // either way a folder stands where the save wants its file.
  CreateDirectoryW(folder.c_str(), nullptr);
  std::wstring error;
  EXPECT_EQ(zvdbWriteDxf(db, folder.c_str(), error), ZvDb::kFileError);
  EXPECT_NE(error.find(L"cannot replace"), std::wstring::npos) << utf8(error);
  EXPECT_NE(error.find(L"a_folder"), std::wstring::npos) << utf8(error);
  // This save fails for another reason: there is no folder to write into. The status is the same
  // kFileError, and the message must again name the path so that the user can tell which save went
  // wrong.
  EXPECT_EQ(zvdbWriteDxf(db, L"no_such_folder\\x.dxf", error), ZvDb::kFileError);
  EXPECT_NE(error.find(L"no_such_folder"), std::wstring::npos) << utf8(error);
  EXPECT_EQ(fileBytes(path), "previous");
  // Nothing half written stays behind.
  WIN32_FIND_DATAW found;
  // The search returns INVALID_HANDLE_VALUE when no name matches, which is the wanted outcome.
  // Only a failed check leaves a real handle, and that one is closed so that it does not stay open
  // for the rest of the run.
  HANDLE search = FindFirstFileW((std::wstring(kSamples) + L"\\zvd*.tmp").c_str(), &found);
  EXPECT_EQ(search, INVALID_HANDLE_VALUE);
  if (search != INVALID_HANDLE_VALUE) FindClose(search);

  // The same database now saves over the existing file. The text "previous" must be gone entirely,
  // not just overwritten at its start, and the failed saves must have left nothing that blocks
  // this one.
  ASSERT_EQ(zvdbWriteDxf(db, path.c_str(), error), ZvDb::kOk);
  EXPECT_EQ(fileBytes(path), dump(db));
}

// Windows refuses to replace a read-only file (Wine would replace it): the save says so
// and the file stays as it was.
TEST(DxfFiles, AReadOnlyFileIsNotReplaced) {
  std::wstring path = samplePath(L"read_only.dxf");
  // Without this, a file still read-only could not be opened by writeBytes, and the test would
  // start from old content. On a first run there is no file and the call fails, so its result is
  // not checked.
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);  // left by a run that failed
  writeBytes(path, "previous");
  ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
  ZvDbDatabase db;
  std::wstring error;
  EXPECT_EQ(zvdbWriteDxf(db, path.c_str(), error), ZvDb::kFileError);
  EXPECT_NE(error.find(L"cannot replace"), std::wstring::npos) << utf8(error);
  EXPECT_NE(error.find(L"read_only.dxf"), std::wstring::npos) << utf8(error);
  EXPECT_EQ(fileBytes(path), "previous");
  // The attribute is cleared before the last save, which shows that it alone was the obstacle: the
  // same drawing and path now succeed. It also leaves a file that the next run can overwrite.
  ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL));
  EXPECT_EQ(zvdbWriteDxf(db, path.c_str(), error), ZvDb::kOk) << utf8(error);
  EXPECT_EQ(fileBytes(path), dump(db));
}

// Saving while a command holds an object open for write would write a drawing without it.
TEST(DxfFiles, NoSaveWhileAnObjectIsOpenForWrite) {
  ZvDbDatabase db;
  zvdbtest::SampleIds ids = zvdbtest::fillSampleDrawing(db);
  std::wstring path = samplePath(L"open.dxf");
  writeBytes(path, "previous");
  // The circle stays open for write until close() below, and the save is tried in between. The
  // refusal has a status of its own, kObjectsOpen, so a caller can tell it from trouble with the
  // disk.
  ZvDbEntity* entity = zvdbtest::openForWrite<ZvDbEntity>(ids.circle);
  ASSERT_NE(entity, nullptr);
  std::wstring error;
  EXPECT_EQ(zvdbWriteDxf(db, path.c_str(), error), ZvDb::kObjectsOpen);
  EXPECT_NE(error.find(L"open for write"), std::wstring::npos) << utf8(error);
  EXPECT_EQ(fileBytes(path), "previous");
  // Closing is all it takes: the same call then succeeds, so the refusal depends on what is open
  // at that moment and leaves no lasting mark on the database.
  entity->close();
  EXPECT_EQ(zvdbWriteDxf(db, path.c_str(), error), ZvDb::kOk);
}

// The header is written in place by the system variables; a value that the reader
// would refuse must not make a file that cannot be opened again.
TEST(DxfFiles, NoSaveOfAHeaderThatCouldNotBeReadBack) {
  // No case here saves successfully, so the file ends the test still holding the word "previous"
  // and is not a drawing.
  std::wstring path = samplePath(L"header_refused.txt");
  writeBytes(path, "previous");
  // clang-format off
  const std::pair<const char*, void (*)(zvdb::DrawingHeader&)> cases[] = {
      {"$LIMMAX", [](zvdb::DrawingHeader& h) { h.limmax[1] = NAN; }},
      {"$LUNITS", [](zvdb::DrawingHeader& h) { h.lunits = 9; }},
      {"$ANGDIR", [](zvdb::DrawingHeader& h) { h.angdir = -1; }},
      {"$SNAPANG", [](zvdb::DrawingHeader& h) { h.snapang = INFINITY; }},
  };
  // clang-format on
  for (const auto& [name, spoil] : cases) {
    // Each case gets a new database, so that only one field is bad at a time and the variable
    // named in the message must be the one that was spoiled.
    ZvDbDatabase db;
    // The change goes straight into the header through the reference, past any check on setting a
    // value, so the save itself has to find it. For example, lunits becomes 9 while the reader
    // accepts only 1 to 5.
    spoil(zvdbDatabaseHeader(db));
    std::wstring error;
    EXPECT_EQ(zvdbWriteDxf(db, path.c_str(), error), ZvDb::kInvalidInput) << name;
    // The name is widened letter by letter through the iterator constructor, which is correct only
    // because these variable names are plain ASCII.
    EXPECT_NE(error.find(std::wstring(name, name + strlen(name))), std::wstring::npos)
        << utf8(error);
    EXPECT_EQ(fileBytes(path), "previous");
  }
}

TEST(DxfFiles, AMissingFileIsAFileError) {
  std::unique_ptr<ZvDbDatabase> read;
  ZvDbDxfReport report;
  EXPECT_EQ(zvdbReadDxf(L"dxf_samples\\missing.dxf", read, report), ZvDb::kFileError);
  // No line can be named for a file that was never read, so the message names the file instead,
  // and the caller gets no drawing rather than an empty one.
  EXPECT_EQ(read, nullptr);
  EXPECT_NE(report.error.find(L"missing.dxf"), std::wstring::npos);
}

// Files of other programs: other sections, tables and kinds, layers that the table left
// out, CRLF line ends, padded codes, a code-page byte, signs.
TEST(DxfReading, OtherProgramsFilesAreTaken) {
  std::string text = lines({"  0", "SECTION",
                            "  2", "HEADER",
                            "  9", "$ACADVER",
                            "  1", "AC1009",
                            "  9", "$INSUNITS",
                            " 70", "4",
                            "  9", "$LIMMAX",
                            " 10", "+100",
                            " 20", "50",
                            "  0", "ENDSEC",
                            "  0", "SECTION",
                            "  2", "TABLES",
                            "  0", "TABLE",
                            "  2", "LTYPE",
                            " 70", "1",
                            "  0", "LTYPE",
                            "  2", "DASHED",
                            " 70", "0",
                            "  0", "ENDTAB",
                            "  0", "TABLE",
                            "  2", "LAYER",
                            " 70", "2",
                            "  0", "LAYER",
                            "  2", "0",
                            " 70", "4",
                            " 62", "-2",
                            "  6", "CONTINUOUS",
                            "  0", "LAYER",
                            "  2", "Frozen",
                            " 70", "65",
                            " 62", "6",
                            "  0", "ENDTAB",
                            "  0", "ENDSEC",
                            "  0", "SECTION",
                            "  2", "BLOCKS",
                            "  0", "BLOCK",
                            "  8", "0",
                            "  2", "B",
                            "  0", "ENDBLK",
                            "  0", "ENDSEC",
                            "  0", "SECTION",
                            "  2", "ENTITIES",
                            "  0", "INSERT",
                            "  8", "0",
                            "  2", "B",
                            " 10", "0",
                            " 20", "0",
                            "  0", "LINE",
                            "  8", "Undeclared",
                            " 10", "1",
                            " 20", "2",
                            " 11", "3",
                            " 21", "4",
                            "  0", "TEXT",
                            "  8", "Frozen",
                            " 10", "0",
                            " 20", "0",
                            " 40", "1",
                            "  1", "Caf\xe9 \\U+2126",
                            "  0", "INSERT",
                            "  8", "0",
                            "  2", "B",
                            " 10", "5",
                            " 20", "0",
                            "  0", "CIRCLE",
                            " 10", "1",
                            " 20", "1",
                            " 40", "2",
                            "210", "0",
                            "220", "0",
                            "230", "-1",
                            "  0", "ENDSEC",
                            "  0", "SECTION",
                            "  2", "OBJECTS",
                            "  0", "DICTIONARY",
                            "  0", "ENDSEC",
                            "  0", "EOF"});
  std::string crlf;
  // Each "\n" becomes "\r\n", which adds no lines, so the line numbers stay those of the list
  // above. A reader that kept the "\r" would fail on names such as "SECTION".
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  std::unique_ptr<ZvDbDatabase> read;
  ZvDbDxfReport report;
  ASSERT_EQ(zvdbReadDxfText(crlf, read, report), ZvDb::kOk) << utf8(report.error);

  EXPECT_EQ(read->limmax(), (ZvGePoint2d{100, 50}));
  ZvDbLayerTableRecord* layer = nullptr;
  ASSERT_EQ(zvdbOpenObject(layer, read->layerZeroId(), ZvDb::kForRead), ZvDb::kOk);
  // Layer 0 has flags 4, which is locked, and colour -2, where the minus means off and 2 is the
  // colour. The reader must change the layer that a drawing already has instead of refusing a
  // second one.
  EXPECT_TRUE(layer->isOff() && layer->isLocked());
  EXPECT_EQ(layer->colorIndex(), 2);
  layer->close();
  ASSERT_EQ(zvdbOpenObject(layer, read->layerId(L"Frozen"), ZvDb::kForRead), ZvDb::kOk);
  // The flags 65 are 64 + 1. Bit 1 means frozen and bit 4, locked, is clear; the 64 must be
  // ignored, so the flags have to be tested bit by bit and not compared as a whole.
  EXPECT_TRUE(layer->isFrozen() && !layer->isLocked());
  layer->close();
  // No table declares this layer; only the LINE names it. The reader adds it, so that the entity
  // has a layer to belong to.
  EXPECT_FALSE(read->layerId(L"Undeclared").isNull());

  std::vector<ZvDbObjectId> ids = read->entityIds();
  // Of the five entities only the LINE and the TEXT stay: both INSERTs and the CIRCLE with its
  // normal pointing down are left out. The TEXT is therefore at index 1.
  ASSERT_EQ(ids.size(), 2u);
  ZvDbText* textEntity = nullptr;
  ASSERT_EQ(zvdbOpenObject(textEntity, ids[1], ZvDb::kForRead), ZvDb::kOk);
  EXPECT_EQ(textEntity->textString(), L"Caf\u00e9 \u2126");
  textEntity->close();
  // What was left out is told, each reason once with its count and first line.
  EXPECT_EQ(report.skipped,
            (std::vector<std::wstring>{L"Left out: CIRCLE not in the XY plane (once, on line 129).",
                                       L"Left out: INSERT, a kind of entity this drawing does not "
                                       L"hold (2 times, the first on line 85)."}));
}

// One row of the encoding tests. Only the mark, release, code page and bytes shape the file; the
// other fields are for the checks. A code page has effect only together with a release, since
// without one fileWithText writes no header.
struct EncodingCase {
  const char* what;
  bool utf8Mark;
  const char* release;     // $ACADVER, or nullptr for a file without a header
  const char* codePage;    // $DWGCODEPAGE, or nullptr
  const char* bytes;       // of the text's value
  const wchar_t* text;     // what the drawing holds
  const wchar_t* skipped;  // the report's one line, or nullptr
};

// The file of one TEXT, after its header; the header variables from line 5.
std::string fileWithText(const EncodingCase& c) {
  // The mark is three bytes at the very start and no line of its own, so line numbers are the same
  // with and without it.
  std::string text = c.utf8Mark ? "\xEF\xBB\xBF" : "";
  if (c.release) {
    text += lines({"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", c.release});
    if (c.codePage) text += lines({"  9", "$DWGCODEPAGE", "  3", c.codePage});
    text += lines({"  0", "ENDSEC"});
  }
  return text + entities({"  0", "TEXT", " 10", "0", " 20", "0", " 40", "1", "  1", c.bytes});
}

// Texts are read in the code page the header names until 2007, in UTF-8 from then on and
// in any file that starts with the UTF-8 mark.
TEST(DxfReading, TextsAreReadInTheEncodingTheFileGives) {
  // The message is shared by the one row that expects it. The rows without a message give nullptr,
  // and the check below then wants an empty report, so a reader that complained about a known code
  // page would fail.
  const wchar_t* unknown =
      L"Read in the Western code page (ANSI_1252): the texts of code page \"DOS437\" "
      L"(once, on line 9).";
  // clang-format off
  const EncodingCase cases[] = {
      {"no code page: Western", false, "AC1015", nullptr, "Caf\xE9", L"Caf\u00e9", nullptr},
      {"Cyrillic", false, "AC1015", "ANSI_1251", "\xCF\xF0\xE8", L"\u041f\u0440\u0438", nullptr},
      {"Cyrillic, named in lower case", false, "AC1009", "ansi_1251", "\xCF", L"\u041f", nullptr},
      {"Cyrillic and an escape beyond it", false, "AC1015", "ANSI_1251", "\xCF \\U+03A9",
       L"\u041f \u03a9", nullptr},
      {"Japanese, two bytes a character", false, "AC1018", "ANSI_932", "\x93\xFA\x96\x7B",
       L"\u65e5\u672c", nullptr},
      {"Greek", false, "AC1015", "ANSI_1253", "\xD9", L"\u03a9", nullptr},
      {"2007 and later are UTF-8 whatever the code page", false, "AC1021", "ANSI_1251",
       "\xD0\x9F", L"\u041f", nullptr},
      {"the UTF-8 mark before a release 12 header", true, "AC1009", "ANSI_1252", "Caf\xC3\xA9",
       L"Caf\u00e9", nullptr},
      {"the UTF-8 mark over a named code page", true, "AC1015", "ANSI_1251", "\xD0\x9F",
       L"\u041f", nullptr},
      {"the UTF-8 mark and no header", true, nullptr, nullptr, "\xCE\xA9", L"\u03a9", nullptr},
      {"an unknown code page is read as Western and named", false, "AC1015", "DOS437",
       "Caf\xE9", L"Caf\u00e9", unknown},
  };
  // clang-format on
  for (const EncodingCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<ZvDbDatabase> read;
    ZvDbDxfReport report;
    ASSERT_EQ(zvdbReadDxfText(fileWithText(c), read, report), ZvDb::kOk) << utf8(report.error);
    const std::vector<ZvDbObjectId> ids = read->entityIds();
    ASSERT_EQ(ids.size(), 1u);
    ZvDbText* text = nullptr;
    ASSERT_EQ(zvdbOpenObject(text, ids[0], ZvDb::kForRead), ZvDb::kOk);
    // The same bytes mean different texts by release: "\xD0\x9F" is the single letter U+041F in
    // UTF-8 but two characters in ANSI_1251. The AC1021 row names ANSI_1251 all the same and must
    // give the one letter.
    EXPECT_EQ(text->textString(), c.text);
    text->close();
    EXPECT_EQ(report.skipped,
              c.skipped ? std::vector<std::wstring>{c.skipped} : std::vector<std::wstring>{});
    // Saved and read again, the text is the same.
    std::unique_ptr<ZvDbDatabase> reread;
    // The report is reused here, which is fine because its skipped list was checked just before.
    // This second pass shows that the code page chosen for saving can carry every text read above,
    // by escapes where it has to.
    ASSERT_EQ(zvdbReadDxfText(zvdbDxfText(*read), reread, report), ZvDb::kOk) << utf8(report.error);
    EXPECT_EQ(dump(*reread), dump(*read));
  }
}

// A drawing is saved in the code page it was read in, so that its texts stay readable to
// programs of that language; what the code page lacks is escaped. One read from UTF-8 is
// saved in the Western code page, as a release 12 file must be.
TEST(DxfReading, DrawingsAreSavedInTheCodePageTheyWereReadIn) {
  // Pairs what a file declares and holds with what the save must declare and hold. In the third
  // row the UTF-8 bytes give U+041F and U+00E9; the Western code page lacks the first, which
  // becomes \U+041F, and has the second as the byte E9.
  struct Case {
    const char* release;
    const char* codePage;
    const char* bytes;
    const char* savedCodePage;
    const char* savedBytes;
  };
  // clang-format off
  const Case cases[] = {
      {"AC1015", "ANSI_1251", "\xCF\xF0\xE8 \\U+03A9", "ANSI_1251", "\xCF\xF0\xE8 \\U+03A9"},
      {"AC1018", "ANSI_932", "\x93\xFA\x96\x7B", "ANSI_932", "\x93\xFA\x96\x7B"},
      {"AC1021", "ANSI_1251", "\xD0\x9F\xC3\xA9", "ANSI_1252", "\\U+041F\xE9"},
      {"AC1015", "DOS437", "\xE9", "ANSI_1252", "\xE9"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.release) + " " + c.codePage);
    // The description, expected text and message are left empty because fileWithText does not use
    // them; only the header fields and the bytes count.
    const EncodingCase file{"", false, c.release, c.codePage, c.bytes, L"", nullptr};
    std::unique_ptr<ZvDbDatabase> read;
    ZvDbDxfReport report;
    ASSERT_EQ(zvdbReadDxfText(fileWithText(file), read, report), ZvDb::kOk) << utf8(report.error);
    const std::string saved = zvdbDxfText(*read);
    // The two groups are searched for as whole lines, with the line end after the value, so a
    // longer code page name that merely begins with the expected one would not match.
    EXPECT_NE(saved.find(lines({"  9", "$DWGCODEPAGE", "  3", c.savedCodePage})),
              std::string::npos);
    EXPECT_NE(saved.find(lines({"  1", c.savedBytes})), std::string::npos);
  }
}

// Code pages the reader does not take are named, not guessed at.
TEST(DxfReading, OnlyTheDrawingsAnsiCodePagesAreTaken) {
  // Each name fails in its own way: 1200 and 65001 are Unicode code pages, "ANSI_" has no number,
  // 12510 only begins like 1251, 125x is not all digits, "UTF-8" lacks the prefix, and 437 is a
  // DOS code page. Comparing just the first letters or taking any number would let some of them
  // through.
  for (const char* name :
       {"ANSI_1200", "ANSI_65001", "ANSI_", "ANSI_12510", "ANSI_125x", "UTF-8", "ANSI_437"}) {
    SCOPED_TRACE(name);
    const EncodingCase c{name, false, "AC1015", name, "\xE9", L"\u00e9", nullptr};
    std::unique_ptr<ZvDbDatabase> read;
    ZvDbDxfReport report;
    ASSERT_EQ(zvdbReadDxfText(fileWithText(c), read, report), ZvDb::kOk) << utf8(report.error);
    ASSERT_EQ(report.skipped.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the message begins with these words. The same idiom checks the line numbers of errors
    // further down.
    EXPECT_EQ(report.skipped[0].rfind(L"Read in the Western code page (ANSI_1252)", 0), 0u)
        << utf8(report.skipped[0]);
  }
}

// A later release's polyline: the vertex groups in their order, bulges, the closed flag,
// the elevation; widths are named as lost, the polyline kept.
TEST(DxfReading, LightweightPolylinesAreTakenWithTheirArcs) {
  std::unique_ptr<ZvDbDatabase> read;
  ZvDbDxfReport report;
  ASSERT_EQ(
      zvdbReadDxfText(entities({"  0",        "LWPOLYLINE", "  5",   "2F",         "100",
                                "AcDbEntity", "  8",        "Walls", "100",        "AcDbPolyline",
                                " 90",        "3",          " 70",   "129",        " 38",
                                "2.5",        " 43",        "0.0",   " 10",        "0",
                                " 20",        "0",          " 42",   "0.5",        " 10",
                                "4",          " 20",        "0",     " 91",        "7",
                                " 10",        "4",          " 20",   "3",          " 40",
                                "0",          " 41",        "0",     " 42",        "-1",
                                "  0",        "LWPOLYLINE", " 10",   "1",          " 20",
                                "1",          " 10",        "2",     " 20",        "2",
                                " 43",        "0.25",       "  0",   "LWPOLYLINE", " 10",
                                "5",          " 20",        "5",     " 10",        "6",
                                " 20",        "5",          " 40",   "1",          "  0",
                                "LWPOLYLINE", " 10",        "1",     " 20",        "1",
                                "  0",        "LWPOLYLINE", "210",   "0",          "220",
                                "0",          "230",        "-1",    " 10",        "1",
                                " 20",        "1",          " 10",   "2",          " 20",
                                "1"}),
                      read, report),
      ZvDb::kOk)
      << utf8(report.error);
  std::vector<ZvDbObjectId> ids = read->entityIds();
  // Five polylines go in and three stay: the fourth has a single vertex, and the fifth has its
  // normal pointing down.
  ASSERT_EQ(ids.size(), 3u);
  ZvDbPolyline* polyline = nullptr;
  ASSERT_EQ(zvdbOpenObject(polyline, ids[0], ZvDb::kForRead), ZvDb::kOk);
  EXPECT_EQ(polyline->vertices(),
            (std::vector<ZvGePoint3d>{{0, 0, 2.5}, {4, 0, 2.5}, {4, 3, 2.5}}));
  // Group 42 belongs to the vertex whose group 10 came last. The first vertex gets 0.5, the second
  // has none and gets 0, and the third gets -1, so the list is always as long as the vertices
  // here.
  EXPECT_EQ(polyline->bulges(), (std::vector<double>{0.5, 0.0, -1.0}));
  // The flags are 129, that is 128 + 1; only bit 1 means closed, so the reader must not compare
  // the whole number with 1.
  EXPECT_TRUE(polyline->isClosed());
  EXPECT_EQ(polyline->layerId(), read->layerId(L"Walls"));
  polyline->close();
  ASSERT_EQ(zvdbOpenObject(polyline, ids[1], ZvDb::kForRead), ZvDb::kOk);
  EXPECT_EQ(polyline->vertices(), (std::vector<ZvGePoint3d>{{1, 1, 0}, {2, 2, 0}}));
  EXPECT_FALSE(polyline->isClosed());
  polyline->close();
  EXPECT_EQ(report.skipped,
            (std::vector<std::wstring>{
                L"Drawn as thin lines: the widths of LWPOLYLINE (2 times, the first on line 45).",
                L"Left out: LWPOLYLINE not in the XY plane (once, on line 75).",
                L"Left out: LWPOLYLINE with fewer than two vertices (once, on line 69)."}));
}

// What an entity or a layer gives that the drawing does not keep is named once per kind;
// values that lose nothing are not named.
TEST(DxfReading, PropertiesTheDrawingDoesNotKeepAreNamed) {
  std::string text = lines(
      {"  0",    "SECTION", "  2",    "TABLES", "  0",        "TABLE", "  2",     "LAYER", "  0",
       "LAYER",  "  2",     "Plain",  "  6",    "continuous", "370",   "-3",      "  0",   "LAYER",
       "  2",    "Dashed",  "  6",    "DASHED", "370",        "50",    "420",     "255",   "  0",
       "ENDTAB", "  0",     "ENDSEC", "  0",    "SECTION",    "  2",   "ENTITIES"});
  text +=
      lines({"  0", "LINE", "  6", "ByLayer", " 39", "0.0",      "370", "-1",     " 10", "0",
             " 20", "0",    " 11", "1",       " 21", "1",        "  0", "LINE",   "  6", "DASHED",
             " 39", "0.5",  "370", "25",      "420", "16711680", " 10", "0",      " 20", "0",
             " 11", "1",    " 21", "1",       "  0", "LINE",     "  6", "HIDDEN", " 10", "0",
             " 20", "0",    " 11", "1",       " 21", "1",        "  0", "ENDSEC", "  0", "EOF"});
  std::unique_ptr<ZvDbDatabase> read;
  ZvDbDxfReport report;
  ASSERT_EQ(zvdbReadDxfText(text, read, report), ZvDb::kOk) << utf8(report.error);
  // Losing a property does not cost the entity: all three lines are kept. DASHED and HIDDEN are
  // counted together as two lost line types of LINE, since the count goes by property and kind,
  // not by value.
  EXPECT_EQ(read->entityIds().size(), 3u);
  EXPECT_EQ(report.skipped, (std::vector<std::wstring>{
                                L"Left out: the line type of LINE (2 times, the first on line 51).",
                                L"Left out: the line type of layers (once, on line 17).",
                                L"Left out: the line weight of LINE (once, on line 51).",
                                L"Left out: the line weight of layers (once, on line 17).",
                                L"Left out: the thickness of LINE (once, on line 51).",
                                L"Left out: the true colour of LINE (once, on line 51).",
                                L"Left out: the true colour of layers (once, on line 17).",
                            }));
}

// Later releases keep the active layout's entities in the same section, marked 67 = 1:
// they are not model space and stay out of the drawing.
TEST(DxfReading, PaperSpaceEntitiesAreLeftOut) {
  std::unique_ptr<ZvDbDatabase> read;
  ZvDbDxfReport report;
  ASSERT_EQ(
      zvdbReadDxfText(
          entities({"  0", "LINE",   " 67", "1", " 10", "0", " 20", "0", " 11", "1", " 21", "1",
                    "  0", "LINE",   " 67", "0", " 10", "5", " 20", "5", " 11", "6", " 21", "6",
                    "  0", "CIRCLE", " 67", "1", " 10", "0", " 20", "0", " 40", "1"}),
          read, report),
      ZvDb::kOk)
      << utf8(report.error);
  // Only the second LINE stays. It gives 67 = 0 explicitly, so the reader must look at the value
  // and not just at whether the group is there.
  ASSERT_EQ(read->entityIds().size(), 1u);
  ZvDbLine* line = nullptr;
  ASSERT_EQ(zvdbOpenObject(line, read->entityIds()[0], ZvDb::kForRead), ZvDb::kOk);
  EXPECT_EQ(line->startPoint(), (ZvGePoint3d{5, 5, 0}));
  line->close();
  EXPECT_EQ(report.skipped,
            (std::vector<std::wstring>{L"Left out: CIRCLE in paper space (once, on line 29).",
                                       L"Left out: LINE in paper space (once, on line 5)."}));
}

// Release 12 polylines with arcs come in; what the drawing has no form for stays out.
TEST(DxfReading, Release12PolylinesKeepTheirBulges) {
  // Builds one POLYLINE with elevation 1.5, the given flags and two vertices, (0, 0, 0) and (3, 0,
  // 2), with the extra groups added to both. The vertex z differs from the elevation on purpose,
  // so that the checks can tell which of the two was used.
  const auto polyline = [](const char* flags, std::initializer_list<const char*> vertex) {
    std::vector<const char*> groups{"  0", "POLYLINE", " 66", "1",   " 10", "0",
                                    " 20", "0",        " 30", "1.5", " 70", flags};
    for (int i = 0; i < 2; ++i) {
      groups.insert(groups.end(),
                    {"  0", "VERTEX", " 10", i ? "3" : "0", " 20", "0", " 30", i ? "2" : "0"});
      groups.insert(groups.end(), vertex);
    }
    groups.insert(groups.end(), {"  0", "SEQEND"});
    std::string text;
    for (const char* group : groups) text += std::string(group) + "\n";
    return text;
  };
  std::string body = polyline("1", {" 42", "0.75"}) + polyline("8", {" 70", "32"}) +
                     polyline("8", {" 42", "1", " 70", "32"}) + polyline("2", {" 42", "1"}) +
                     polyline("16", {}) + polyline("0", {" 40", "0.5", " 41", "0.5"});
  std::string text =
      lines({"  0", "SECTION", "  2", "ENTITIES"}) + body + lines({"  0", "ENDSEC", "  0", "EOF"});
  std::unique_ptr<ZvDbDatabase> read;
  ZvDbDxfReport report;
  ASSERT_EQ(zvdbReadDxfText(text, read, report), ZvDb::kOk) << utf8(report.error);
  std::vector<ZvDbObjectId> ids = read->entityIds();
  // The first, second and last polylines are kept. The last has widths, which are reported but do
  // not keep it out, while arcs in 3D, fitted curves and meshes do.
  ASSERT_EQ(ids.size(), 3u);
  ZvDbPolyline* first = nullptr;
  ASSERT_EQ(zvdbOpenObject(first, ids[0], ZvDb::kForRead), ZvDb::kOk);
  EXPECT_EQ(first->vertices(), (std::vector<ZvGePoint3d>{{0, 0, 1.5}, {3, 0, 1.5}}))
      << "at the elevation";
  EXPECT_EQ(first->bulges(), (std::vector<double>{0.75, 0.75}));
  EXPECT_TRUE(first->isClosed());
  first->close();
  ZvDbPolyline* spatial = nullptr;
  ASSERT_EQ(zvdbOpenObject(spatial, ids[1], ZvDb::kForRead), ZvDb::kOk);
  // A 3D polyline takes z from each vertex, so the second point is at 2. The flat one above takes
  // the elevation instead, and its second point is at 1.5 although the vertex says 2.
  EXPECT_EQ(spatial->vertices(), (std::vector<ZvGePoint3d>{{0, 0, 0}, {3, 0, 2}}));
  spatial->close();
  ASSERT_EQ(report.skipped.size(), 4u);
  EXPECT_EQ(report.skipped[0], L"Drawn as thin lines: the widths of POLYLINE (once, on line 175).");
  EXPECT_EQ(report.skipped[1], L"Left out: POLYLINE fitted to curves (once, on line 111).");
  EXPECT_EQ(report.skipped[2], L"Left out: POLYLINE in 3D with arcs (once, on line 73).");
  EXPECT_EQ(report.skipped[3], L"Left out: POLYLINE meshes (once, on line 145).");
}

// One unreadable file with two separate checks on its message: the line it must begin with, and a
// phrase found anywhere in it. The rest of the wording can change without touching these cases.
struct BadFile {
  const char* what;
  std::string text;
  const wchar_t* start;  // the message begins with the line
  const wchar_t* says;
};

TEST(DxfReading, FilesThatCannotBeReadNameTheirLine) {
  // clang-format off
  const BadFile cases[] = {
      {"number", entities({"  0", "LINE", " 10", "abc", " 20", "0", " 11", "1", " 21", "1"}), L"line 8:", L"\"abc\""},
      {"code", entities({"  0", "POINT", "x10", "0"}), L"line 7:", L"not a group code"},
      {"missing end point", entities({"  0", "LINE", " 10", "0", " 20", "0"}), L"line 5:", L"group 11"},
      {"radius", entities({"  0", "CIRCLE", " 10", "0", " 20", "0", " 40", "-1"}), L"line 12:", L"positive"},
      {"colour", entities({"  0", "POINT", " 10", "0", " 20", "0", " 62", "300"}), L"line 12:", L"0 to 256"},
      {"seqend", entities({"  0", "POLYLINE", " 66", "1", "  0", "VERTEX", " 10", "0", " 20", "0"}), L"line 15:",
       L"SEQEND"},
      {"no EOF", lines({"  0", "SECTION", "  2", "ENTITIES", "  0", "ENDSEC"}), L"line 7:", L"EOF"},
      {"no ENDSEC", lines({"  0", "SECTION", "  2", "ENTITIES", "  0", "EOF"}), L"line 7:", L"ENTITIES"},
      {"value missing", lines({"  0", "SECTION", "  2"}), L"line 3:", L"no value"},
      {"not a section", lines({"  0", "LINE", "  0", "EOF"}), L"line 1:", L"SECTION"},
      {"header range", lines({"  0", "SECTION", "  2", "HEADER", "  9", "$LUNITS", " 70", "9", "  0", "ENDSEC", "  0", "EOF"}),
       L"line 8:", L"1 to 5"},
      {"twice", lines({"  0", "SECTION", "  2", "TABLES", "  0", "TABLE", "  2", "LAYER", "  0", "LAYER", "  2", "A",
                       "  0", "LAYER", "  2", "a", "  0", "ENDTAB", "  0", "ENDSEC", "  0", "EOF"}),
       L"line 16:", L"twice"},
      {"table end", lines({"  0", "SECTION", "  2", "TABLES", "  0", "TABLE", "  2", "LAYER", "  0", "EOF"}),
       L"line 9:", L"ENDTAB"},
      {"layer name", entities({"  0", "POINT", "  8", "a<b", " 10", "0", " 20", "0"}), L"line 8:", L"layer name"},
  };
  // clang-format on
  for (const BadFile& c : cases) {
    // The pointer starts with a drawing in it, unlike in the other tests, to show that a failed
    // read clears what the caller passed in. A caller must therefore not hand over its only copy
    // of a drawing.
    std::unique_ptr<ZvDbDatabase> read = std::make_unique<ZvDbDatabase>();
    ZvDbDxfReport report;
    EXPECT_EQ(zvdbReadDxfText(c.text, read, report), ZvDb::kInvalidDxf) << c.what;
    EXPECT_EQ(read, nullptr) << c.what;
    EXPECT_EQ(report.error.rfind(c.start, 0), 0u) << c.what << ": " << utf8(report.error);
    EXPECT_NE(report.error.find(c.says), std::wstring::npos)
        << c.what << ": " << utf8(report.error);
  }
}

// A value that a message quotes is cut to its first 40 characters and "...", with its
// length, wherever the reader quotes one: a huge value must not fill the command line.
TEST(DxfReading, QuotedValuesAreCutToAReadableLength) {
  const std::string huge(100000, 'x');
  // The "<" makes the name unusable for a layer, as in "a<b" above. It also counts among the 40
  // characters shown, so the expected cut has it and 39 of the x, and the length is 100001.
  const std::string badName = "<" + huge;
  const std::string longName(200, 'n');  // a usable layer name, though long
  const std::wstring cut = L"\"" + std::wstring(40, L'x') + L"...\" (100000 characters)";
  const std::wstring cutName = L"\"<" + std::wstring(39, L'x') + L"...\" (100001 characters)";
  // The form without quotes is for messages that name a kind or a section rather than quote a
  // value; the limit of 40 and the length are the same.
  const std::wstring shown = std::wstring(40, L'x') + L"... (100000 characters)";
  struct LongCase {
    const char* what;
    std::string text;
    std::wstring says;
  };
  // clang-format off
  const LongCase cases[] = {
      {"layer name of an entity", entities({"  0", "POINT", "  8", badName.c_str(), " 10", "0", " 20", "0"}),
       cutName + L" is not a usable layer name"},
      {"layer name in the table",
       lines({"  0", "SECTION", "  2", "TABLES", "  0", "TABLE", "  2", "LAYER", "  0", "LAYER", "  2",
              badName.c_str(), "  0", "ENDTAB", "  0", "ENDSEC", "  0", "EOF"}),
       cutName + L" is not a usable layer name"},
      {"layer defined twice",
       lines({"  0", "SECTION", "  2", "TABLES", "  0", "TABLE", "  2", "LAYER", "  0", "LAYER", "  2",
              longName.c_str(), "  0", "LAYER", "  2", longName.c_str(), "  0", "ENDTAB", "  0", "ENDSEC", "  0",
              "EOF"}),
       L"layer \"" + std::wstring(40, L'n') + L"...\" (200 characters) is defined twice"},
      {"number", entities({"  0", "LINE", " 10", huge.c_str(), " 20", "0", " 11", "1", " 21", "1"}),
       cut + L" in group 10 of LINE is not a number"},
      {"group code", lines({"  0", "SECTION", huge.c_str(), "x"}), cut + L" is not a group code"},
      {"section", lines({"  0", huge.c_str(), "  0", "EOF"}), L"expected SECTION or EOF, found " + cut},
      {"entity kind at the end", lines({"  0", "SECTION", "  2", "ENTITIES", "  0", huge.c_str()}),
       L"the file ends inside " + shown},
      {"section name at the end", lines({"  0", "SECTION", "  2", huge.c_str(), "  0", "EOF"}),
       L"the file ends inside the " + shown + L" section"},
      {"entity kind with a missing group", entities({"  0", huge.c_str(), " 10", "1"}), L""},
  };
  // clang-format on
  for (const LongCase& c : cases) {
    std::unique_ptr<ZvDbDatabase> read;
    ZvDbDxfReport report;
    const ZvDb::Status status = zvdbReadDxfText(c.text, read, report);
    // An empty expected text marks the one case that opens. Such cases have to leave the loop
    // here, as the checks below demand a refusal.
    if (c.says.empty()) {
      // A kind the drawing does not hold is left out, and named cut.
      ASSERT_EQ(status, ZvDb::kOk) << c.what;
      ASSERT_EQ(report.skipped.size(), 1u) << c.what;
      EXPECT_EQ(report.skipped[0],
                L"Left out: " + shown +
                    L", a kind of entity this drawing does not hold (once, on line 5).");
      continue;
    }
    EXPECT_EQ(status, ZvDb::kInvalidDxf) << c.what;
    EXPECT_NE(report.error.find(c.says), std::wstring::npos)
        << c.what << ": " << utf8(report.error.substr(0, 300));
    // The bound covers the whole message, so a second, uncut mention of the value would fail even
    // though the cut one was found.
    EXPECT_LT(report.error.size(), 200u) << c.what;
  }
}

// Forty characters are shown whole; a character outside the basic plane is never cut in
// half.
TEST(DxfReading, ValuesUpToFortyCharactersAreQuotedWhole) {
  const std::string forty(40, 'a');
  std::unique_ptr<ZvDbDatabase> read;
  ZvDbDxfReport report;
  // The status is not looked at; the message alone is tested, and it stays empty, failing the
  // check, if the read should succeed.
  zvdbReadDxfText(
      entities({"  0", "LINE", " 10", forty.c_str(), " 20", "0", " 11", "1", " 21", "1"}), read,
      report);
  EXPECT_NE(report.error.find(L"\"" + std::wstring(40, L'a') + L"\" in group 10"),
            std::wstring::npos)
      << utf8(report.error);
  // The two escapes form one character of two UTF-16 units, at positions 40 and 41. A cut after 40
  // units would keep only its first half, so the cut moves back to 39. The length is still given
  // in units: 39 + 2 + 4 = 45.
  const std::string astral = std::string(39, 'a') + "\\U+D83D\\U+DE00" + "tail";
  zvdbReadDxfText(
      entities({"  0", "LINE", " 10", astral.c_str(), " 20", "0", " 11", "1", " 21", "1"}), read,
      report);
  EXPECT_NE(report.error.find(L"\"" + std::wstring(39, L'a') + L"...\" (45 characters)"),
            std::wstring::npos)
      << utf8(report.error);
}

// The host reads into a new drawing and swaps it in only on success.
TEST(DxfReading, AFailedReadLeavesTheWorkingDrawingAlone) {
  ZvDbDatabase* working = zvdbHostApplicationServices()->workingDatabase();
  ASSERT_NE(working, nullptr);
  // The content is recorded as well as the pointer, because a reader could leave the same database
  // in place and still have added layers or entities to it before failing.
  std::string before = dump(*working);
  std::wstring path = samplePath(L"broken.txt");
  // The LINE has its group 10 but no 20 or end point, so the read fails only after it has begun to
  // take entities, when a reader working directly in the open drawing could already have changed
  // it.
  writeBytes(path, entities({"  0", "LINE", " 10", "1"}));
  std::unique_ptr<ZvDbDatabase> read;
  ZvDbDxfReport report;
  EXPECT_EQ(zvdbReadDxf(path.c_str(), read, report), ZvDb::kInvalidDxf);
  EXPECT_EQ(zvdbHostApplicationServices()->workingDatabase(), working);
  EXPECT_EQ(dump(*working), before);
}

}  // namespace
